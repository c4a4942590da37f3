<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Velmo</name>
    <message id="Gameplay/darerate0">
        <source>Gameplay/darerate0</source>
        <translation>Ouvre le store tout de suite et donne à Velmo les étoiles qu'il mérite selon toi. Le groupe te regarde !</translation>
    </message>
    <message id="Gameplay/darerate1">
        <source>Gameplay/darerate1</source>
        <translation>Note Velmo dans le store et lis ton avis à voix haute devant tout le monde.</translation>
    </message>
    <message id="Gameplay/darerate2">
        <source>Gameplay/darerate2</source>
        <translation>Écris ton propre avis sur Velmo dans le store, puis fais-le lire à voix haute par la personne à ta gauche avant de le publier.</translation>
    </message>
    <message id="Gameplay/darerate3">
        <source>Gameplay/darerate3</source>
        <translation>Note Velmo maintenant et résume cette soirée en une seule phrase.</translation>
    </message>
    <message id="Gameplay/back">
        <source>Gameplay/back</source>
        <translation>Retour aux catégories</translation>
    </message>
    <message id="Gameplay/own questions">
        <source>Gameplay/own questions</source>
        <translation>Écrire tes propres questions</translation>
    </message>
    <message id="Gameplay/rate">
        <source>Gameplay/rate</source>
        <translation>Noter l'application</translation>
    </message>
    <message id="Gameplay/add players">
        <source>Gameplay/add players</source>
        <translation>Ajouter des joueurs</translation>
    </message>
    <message id="Gameplay/category">
        <source>Gameplay/category</source>
        <translation>Catégorie de ce tour :</translation>
    </message>
    <message id="Gameplay/your turn">
        <source>Gameplay/your turn</source>
        <translation>À toi de jouer</translation>
    </message>
    <message id="Gameplay/turn of">
        <source>Gameplay/turn of</source>
        <translation>Tour de</translation>
    </message>
    <message id="Gameplay/truth">
        <source>Gameplay/truth</source>
        <translation>Vérité</translation>
    </message>
    <message id="Gameplay/dare">
        <source>Gameplay/dare</source>
        <translation>Action</translation>
    </message>
    <message id="Gameplay/like">
        <source>Gameplay/like</source>
        <translation>J'aime</translation>
    </message>
    <message id="Gameplay/dislike">
        <source>Gameplay/dislike</source>
        <translation>Je n'aime pas</translation>
    </message>
    <message id="Gameplay/likes">
        <source>Gameplay/likes</source>
        <translation>J'aime</translation>
    </message>
    <message id="Gameplay/dislikes">
        <source>Gameplay/dislikes</source>
        <translation>Je n'aime pas</translation>
    </message>
    <message id="Gameplay/done">
        <source>Gameplay/done</source>
        <translation>Terminé</translation>
    </message>
    <message id="Gameplay/another">
        <source>Gameplay/another</source>
        <translation>Autre défi</translation>
    </message>
    <message id="Gameplay/another name">
        <source>Gameplay/another name</source>
        <translation>Un autre défi</translation>
    </message>
    <message id="Gameplay/rate now">
        <source>Gameplay/rate now</source>
        <translation>Noter Velmo maintenant</translation>
    </message>
    <message id="Gameplay/strip hint">
        <source>Gameplay/strip hint</source>
        <translation>Touche une catégorie pour la changer</translation>
    </message>
    <message id="Gameplay/tile">
        <source>Gameplay/tile</source>
        <translation>Catégorie %1</translation>
    </message>
    <message id="Gameplay/tile current">
        <source>Gameplay/tile current</source>
        <translation>Catégorie %1, en cours</translation>
    </message>
    <message id="Gameplay/countdown start">
        <source>Gameplay/countdown start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="Gameplay/countdown pause">
        <source>Gameplay/countdown pause</source>
        <translation>Pause</translation>
    </message>
    <message id="Gameplay/countdown resume">
        <source>Gameplay/countdown resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="Gameplay/countdown start name">
        <source>Gameplay/countdown start name</source>
        <translation>Lancer le compte à rebours</translation>
    </message>
    <message id="Gameplay/countdown pause name">
        <source>Gameplay/countdown pause name</source>
        <translation>Mettre le compte à rebours en pause</translation>
    </message>
    <message id="Gameplay/countdown resume name">
        <source>Gameplay/countdown resume name</source>
        <translation>Reprendre le compte à rebours</translation>
    </message>
    <message id="Gameplay/countdown again">
        <source>Gameplay/countdown again</source>
        <translation>Encore</translation>
    </message>
    <message id="Gameplay/countdown again name">
        <source>Gameplay/countdown again name</source>
        <translation>Relancer le compte à rebours</translation>
    </message>
    <message id="Gameplay/countdown over">
        <source>Gameplay/countdown over</source>
        <translation>Temps écoulé !</translation>
    </message>
    <message id="Gameplay/countdown left" numerus="yes">
        <source>Gameplay/countdown left</source>
        <translation>
            <numerusform>%n seconde restante</numerusform>
            <numerusform>%n secondes restantes</numerusform>
        </translation>
    </message>
</context>
</TS>
