<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Velmo</name>
    <message id="LevelSelection/party">
        <source>LevelSelection/party</source>
        <translation>Feierlaune</translation>
    </message>
    <message id="LevelSelection/friends">
        <source>LevelSelection/friends</source>
        <translation>Unter Freunden</translation>
    </message>
    <message id="Level/title">
        <source>Level/title</source>
        <translation>Kategorien</translation>
    </message>
    <message id="Level/subtitle">
        <source>Level/subtitle</source>
        <translation>Tippe auf eine Kategorie, um sie ein- oder auszuschalten.</translation>
    </message>
    <message id="Level/back">
        <source>Level/back</source>
        <translation>Zurück</translation>
    </message>
    <message id="Level/own question">
        <source>Level/own question</source>
        <translation>Schreib deine eigene Frage</translation>
    </message>
    <message id="Level/play">
        <source>Level/play</source>
        <translation>Spielen</translation>
    </message>
    <message id="Level/pick one">
        <source>Level/pick one</source>
        <translation>Wähle mindestens eine Kategorie</translation>
    </message>
    <message id="Level/select all">
        <source>Level/select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="Level/select all group">
        <source>Level/select all group</source>
        <translation>Alle auswählen: %1</translation>
    </message>
    <message id="Level/tile selected">
        <source>Level/tile selected</source>
        <translation>Kategorie %1, ausgewählt</translation>
    </message>
    <message id="Level/tile not selected">
        <source>Level/tile not selected</source>
        <translation>Kategorie %1, nicht ausgewählt</translation>
    </message>
    <message id="Level/couple warning title">
        <source>Level/couple warning title</source>
        <translation>Nur für Paare</translation>
    </message>
    <message id="Level/couple warning text">
        <source>Level/couple warning text</source>
        <translation>Diese Kategorie steckt voller Romantik und Neckereien und ist für Paare gedacht, die zusammen spielen. Nimm sie nur dazu, wenn alle in der Runde einverstanden sind.</translation>
    </message>
    <message id="Level/outdoor warning title">
        <source>Level/outdoor warning title</source>
        <translation>Ab nach draußen</translation>
    </message>
    <message id="Level/outdoor warning text">
        <source>Level/outdoor warning text</source>
        <translation>Diese Aufgaben sind für den Park, die Straße, den Strand oder den Garten gedacht. Nimm die Kategorie dazu, wenn ihr draußen spielen könnt, und passt aufeinander auf.</translation>
    </message>
    <message id="Level/warning accept">
        <source>Level/warning accept</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="Level/warning decline">
        <source>Level/warning decline</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message id="Level/close warning">
        <source>Level/close warning</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
