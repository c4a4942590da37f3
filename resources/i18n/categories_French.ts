<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Velmo</name>
    <message id="LevelSelection/party">
        <source>LevelSelection/party</source>
        <translation>Ambiance</translation>
    </message>
    <message id="LevelSelection/friends">
        <source>LevelSelection/friends</source>
        <translation>Entre potes</translation>
    </message>
    <message id="Level/title">
        <source>Level/title</source>
        <translation>Catégories</translation>
    </message>
    <message id="Level/subtitle">
        <source>Level/subtitle</source>
        <translation>Touche une catégorie pour l'activer ou la désactiver.</translation>
    </message>
    <message id="Level/back">
        <source>Level/back</source>
        <translation>Retour</translation>
    </message>
    <message id="Level/own question">
        <source>Level/own question</source>
        <translation>Écrire ta propre question</translation>
    </message>
    <message id="Level/play">
        <source>Level/play</source>
        <translation>Jouer</translation>
    </message>
    <message id="Level/pick one">
        <source>Level/pick one</source>
        <translation>Choisis au moins une catégorie</translation>
    </message>
    <message id="Level/select all">
        <source>Level/select all</source>
        <translation>Tout choisir</translation>
    </message>
    <message id="Level/select all group">
        <source>Level/select all group</source>
        <translation>Tout choisir : %1</translation>
    </message>
    <message id="Level/tile selected">
        <source>Level/tile selected</source>
        <translation>Catégorie %1, choisie</translation>
    </message>
    <message id="Level/tile not selected">
        <source>Level/tile not selected</source>
        <translation>Catégorie %1, non choisie</translation>
    </message>
    <message id="Level/couple warning title">
        <source>Level/couple warning title</source>
        <translation>Réservé aux couples</translation>
    </message>
    <message id="Level/couple warning text">
        <source>Level/couple warning text</source>
        <translation>Cette catégorie est pleine de romance et de taquineries, pensée pour les couples qui jouent ensemble. Ajoute-la seulement si tout le monde autour de la table est d'accord.</translation>
    </message>
    <message id="Level/outdoor warning title">
        <source>Level/outdoor warning title</source>
        <translation>Direction l'extérieur</translation>
    </message>
    <message id="Level/outdoor warning text">
        <source>Level/outdoor warning text</source>
        <translation>Ces gages sont faits pour le parc, la rue, la plage ou le jardin. Ajoute cette catégorie quand on peut jouer dehors, et on veille les uns sur les autres !</translation>
    </message>
    <message id="Level/warning accept">
        <source>Level/warning accept</source>
        <translation>L'ajouter</translation>
    </message>
    <message id="Level/warning decline">
        <source>Level/warning decline</source>
        <translation>Pas maintenant</translation>
    </message>
    <message id="Level/close warning">
        <source>Level/close warning</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
