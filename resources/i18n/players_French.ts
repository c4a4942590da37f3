<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Velmo</name>
    <message id="Player/title">
        <source>Player/title</source>
        <translation>Qui joue ?</translation>
    </message>
    <message id="Player/subtitle">
        <source>Player/subtitle</source>
        <translation>Ajoute tout le groupe, puis appuie sur Jouer.</translation>
    </message>
    <message id="Player/empty">
        <source>Player/empty</source>
        <translation>Aucun joueur pour l’instant. Touche « Ajouter un joueur » pour commencer.</translation>
    </message>
    <message id="Player/add">
        <source>Player/add</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message id="Player/play">
        <source>Player/play</source>
        <translation>Jouer</translation>
    </message>
    <message id="Player/own questions">
        <source>Player/own questions</source>
        <translation>Mes questions</translation>
    </message>
    <message id="Player/language">
        <source>Player/language</source>
        <translation>Langue</translation>
    </message>
    <message id="Player/contact">
        <source>Player/contact</source>
        <translation>Nous contacter</translation>
    </message>
    <message id="Player/rate">
        <source>Player/rate</source>
        <translation>Noter l’appli</translation>
    </message>
    <message id="Player/new player">
        <source>Player/new player</source>
        <translation>nouveau joueur</translation>
    </message>
    <message id="Player/name field">
        <source>Player/name field</source>
        <translation>Nom du nouveau joueur</translation>
    </message>
    <message id="Player/name placeholder">
        <source>Player/name placeholder</source>
        <translation>Tape un nom</translation>
    </message>
    <message id="Player/avatar of">
        <source>Player/avatar of</source>
        <translation>Avatar de %1</translation>
    </message>
    <message id="Player/gender of">
        <source>Player/gender of</source>
        <translation>Genre de %1 : %2</translation>
    </message>
    <message id="Player/woman">
        <source>Player/woman</source>
        <translation>femme</translation>
    </message>
    <message id="Player/man">
        <source>Player/man</source>
        <translation>homme</translation>
    </message>
    <message id="Player/no gender">
        <source>Player/no gender</source>
        <translation>non choisi</translation>
    </message>
    <message id="Player/delete">
        <source>Player/delete</source>
        <translation>Supprimer %1</translation>
    </message>
    <message id="Player/warning title">
        <source>Player/warning title</source>
        <translation>Un instant !</translation>
    </message>
    <message id="Player/warning ok">
        <source>Player/warning ok</source>
        <translation>Compris</translation>
    </message>
    <message id="Player/not enough player" numerus="yes">
        <source>Player/not enough player</source>
        <translation>
            <numerusform>Il faut au moins deux joueurs pour commencer. Ajoute encore un joueur.</numerusform>
            <numerusform>Il faut au moins deux joueurs pour commencer. Ajoute encore %n joueurs.</numerusform>
        </translation>
    </message>
    <message id="Player/gender warning">
        <source>Player/gender warning</source>
        <translation>Certains joueurs n’ont pas encore de genre. Touche le signe à côté d’un nom pour le choisir : les défis prévus pour une femme ou un homme passent les joueurs sans genre. Appuie encore sur Jouer pour commencer quand même.</translation>
    </message>
    <message id="Avatar/title">
        <source>Avatar/title</source>
        <translation>Choisis un avatar</translation>
    </message>
    <message id="Avatar/close">
        <source>Avatar/close</source>
        <translation>Fermer le choix d’avatar</translation>
    </message>
    <message id="Avatar/submit">
        <source>Avatar/submit</source>
        <translation>Choisir</translation>
    </message>
    <message id="Avatar/cell">
        <source>Avatar/cell</source>
        <translation>Avatar %1</translation>
    </message>
    <message id="Avatar/cell selected">
        <source>Avatar/cell selected</source>
        <translation>Avatar %1, sélectionné</translation>
    </message>
    <message id="Language/title">
        <source>Language/title</source>
        <translation>Langue</translation>
    </message>
    <message id="Language/close">
        <source>Language/close</source>
        <translation>Fermer le choix de langue</translation>
    </message>
    <message id="Language/current">
        <source>Language/current</source>
        <translation>langue actuelle</translation>
    </message>
    <message id="Language/confirm question">
        <source>Language/confirm question</source>
        <translation>Passer à la langue « %1 » ? Velmo se ferme maintenant : rouvre-le pour jouer dans cette langue.</translation>
    </message>
    <message id="Language/confirm">
        <source>Language/confirm</source>
        <translation>Changer et fermer</translation>
    </message>
    <message id="Language/keep">
        <source>Language/keep</source>
        <translation>Garder la langue actuelle</translation>
    </message>
    <message id="Player/offline">
        <source>Player/offline</source>
        <translation>Hors ligne : défis enregistrés</translation>
    </message>
    <message id="Player/name left" numerus="yes">
        <source>Player/name left</source>
        <translation>
            <numerusform>Plus que %n caractère</numerusform>
            <numerusform>Plus que %n caractères</numerusform>
        </translation>
    </message>
    <message id="Player/name limit">
        <source>Player/name limit</source>
        <translation>C’est la limite : un nom compte au plus %1 caractères.</translation>
    </message>
    <message id="Player/partner of">
        <source>Player/partner of</source>
        <translation>Partenaire de %1 : %2</translation>
    </message>
    <message id="Player/partner none">
        <source>Player/partner none</source>
        <translation>aucun</translation>
    </message>
    <message id="Partner/title">
        <source>Partner/title</source>
        <translation>Avec qui est %1 ?</translation>
    </message>
    <message id="Partner/none">
        <source>Partner/none</source>
        <translation>Pas de partenaire</translation>
    </message>
    <message id="Partner/close">
        <source>Partner/close</source>
        <translation>Fermer le choix du partenaire</translation>
    </message>
    <message id="Partner/current">
        <source>Partner/current</source>
        <translation>partenaire actuel</translation>
    </message>
</context>
</TS>
