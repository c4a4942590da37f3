<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Velmo</name>
    <message id="Loader/loading">
        <source>Loader/loading</source>
        <translation>Gleich geht’s los …</translation>
    </message>
    <message id="Loader/progress">
        <source>Loader/progress</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="Loader/tagline">
        <source>Loader/tagline</source>
        <translation>Das Partyspiel für deine ganze Clique</translation>
    </message>
    <message id="Loader/error title">
        <source>Loader/error title</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message id="Loader/error text">
        <source>Loader/error text</source>
        <translation>Velmo braucht einmalig eine Internetverbindung, um seine Aufgaben zu laden. Prüfe deine Verbindung und versuch es noch einmal.</translation>
    </message>
    <message id="Loader/retry">
        <source>Loader/retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
</TS>
