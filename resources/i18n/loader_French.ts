<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Velmo</name>
    <message id="Loader/loading">
        <source>Loader/loading</source>
        <translation>Préparation des défis…</translation>
    </message>
    <message id="Loader/progress">
        <source>Loader/progress</source>
        <translation>Chargement</translation>
    </message>
    <message id="Loader/tagline">
        <source>Loader/tagline</source>
        <translation>Le jeu de soirée pour toute la bande</translation>
    </message>
    <message id="Loader/error title">
        <source>Loader/error title</source>
        <translation>Pas de connexion</translation>
    </message>
    <message id="Loader/error text">
        <source>Loader/error text</source>
        <translation>Velmo a besoin d’internet une première fois pour charger ses défis. Vérifie ta connexion et réessaie.</translation>
    </message>
    <message id="Loader/retry">
        <source>Loader/retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
</TS>
