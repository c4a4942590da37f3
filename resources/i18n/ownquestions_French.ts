<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Velmo</name>
    <message id="Own/title">
        <source>Own/title</source>
        <translation>Tes propres questions</translation>
    </message>
    <message id="Own/back">
        <source>Own/back</source>
        <translation>Fermer tes questions</translation>
    </message>
    <message id="Own/add">
        <source>Own/add</source>
        <translation>Ajouter une question</translation>
    </message>
    <message id="Own/empty">
        <source>Own/empty</source>
        <translation>Pas encore de question. Écris la première !</translation>
    </message>
    <message id="Own/load failed">
        <source>Own/load failed</source>
        <translation>Impossible de charger tes questions. Vérifie la connexion et rouvre cette page.</translation>
    </message>
    <message id="Own/new title">
        <source>Own/new title</source>
        <translation>Nouvelle question</translation>
    </message>
    <message id="Own/field">
        <source>Own/field</source>
        <translation>Ta question</translation>
    </message>
    <message id="Own/field hint">
        <source>Own/field hint</source>
        <translation>Écris une action ou une vérité…</translation>
    </message>
    <message id="Own/insert player">
        <source>Own/insert player</source>
        <translation>Insérer un joueur</translation>
    </message>
    <message id="Own/choose type">
        <source>Own/choose type</source>
        <translation>Action ou vérité ?</translation>
    </message>
    <message id="Own/missing type">
        <source>Own/missing type</source>
        <translation>Choisis d’abord action ou vérité.</translation>
    </message>
    <message id="Own/save failed">
        <source>Own/save failed</source>
        <translation>La question n’a pas pu être enregistrée. Vérifie la connexion et réessaie.</translation>
    </message>
    <message id="Own/save">
        <source>Own/save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Own/discard">
        <source>Own/discard</source>
        <translation>Abandonner</translation>
    </message>
    <message id="Own/type of">
        <source>Own/type of</source>
        <translation>Type de « %1 » : %2</translation>
    </message>
    <message id="Own/in game">
        <source>Own/in game</source>
        <translation>Jouer « %1 » dans la partie</translation>
    </message>
    <message id="Own/on">
        <source>Own/on</source>
        <translation>Activée</translation>
    </message>
    <message id="Own/off">
        <source>Own/off</source>
        <translation>Désactivée</translation>
    </message>
    <message id="Own/delete">
        <source>Own/delete</source>
        <translation>Supprimer « %1 »</translation>
    </message>
    <message id="Own/our questions">
        <source>Own/our questions</source>
        <translation>Nos questions</translation>
    </message>
    <message id="Own/turn player">
        <source>Own/turn player</source>
        <translation>le joueur dont c’est le tour</translation>
    </message>
    <message id="Own/other player">
        <source>Own/other player</source>
        <translation>un autre joueur</translation>
    </message>
    <message id="Own/preview">
        <source>Own/preview</source>
        <translation>Dans la partie, cela donne :</translation>
    </message>
    <message id="Own/leave add">
        <source>Own/leave add</source>
        <translation>Retour à tes questions</translation>
    </message>
    <message id="Own/offline">
        <source>Own/offline</source>
        <translation>Hors ligne : voici la liste enregistrée sur cet appareil. Pour la modifier, il faut une connexion.</translation>
    </message>
</context>
</TS>
