<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Velmo</name>
    <message id="Own/title">
        <source>Own/title</source>
        <translation>Eigene Fragen</translation>
    </message>
    <message id="Own/back">
        <source>Own/back</source>
        <translation>Eigene Fragen schließen</translation>
    </message>
    <message id="Own/add">
        <source>Own/add</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message id="Own/empty">
        <source>Own/empty</source>
        <translation>Noch keine Fragen. Schreib die erste!</translation>
    </message>
    <message id="Own/load failed">
        <source>Own/load failed</source>
        <translation>Deine Fragen konnten nicht geladen werden. Prüfe die Verbindung und öffne diese Seite noch einmal.</translation>
    </message>
    <message id="Own/new title">
        <source>Own/new title</source>
        <translation>Neue Frage</translation>
    </message>
    <message id="Own/field">
        <source>Own/field</source>
        <translation>Deine Frage</translation>
    </message>
    <message id="Own/field hint">
        <source>Own/field hint</source>
        <translation>Schreib eine Wahrheit oder eine Pflicht …</translation>
    </message>
    <message id="Own/insert player">
        <source>Own/insert player</source>
        <translation>Spieler einfügen</translation>
    </message>
    <message id="Own/choose type">
        <source>Own/choose type</source>
        <translation>Wahrheit oder Pflicht?</translation>
    </message>
    <message id="Own/missing type">
        <source>Own/missing type</source>
        <translation>Wähle zuerst Wahrheit oder Pflicht.</translation>
    </message>
    <message id="Own/save failed">
        <source>Own/save failed</source>
        <translation>Die Frage konnte nicht gespeichert werden. Prüfe die Verbindung und versuch es noch einmal.</translation>
    </message>
    <message id="Own/save">
        <source>Own/save</source>
        <translation>Speichern</translation>
    </message>
    <message id="Own/discard">
        <source>Own/discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="Own/type of">
        <source>Own/type of</source>
        <translation>Art von „%1“: %2</translation>
    </message>
    <message id="Own/in game">
        <source>Own/in game</source>
        <translation>„%1“ im Spiel spielen</translation>
    </message>
    <message id="Own/on">
        <source>Own/on</source>
        <translation>An</translation>
    </message>
    <message id="Own/off">
        <source>Own/off</source>
        <translation>Aus</translation>
    </message>
    <message id="Own/delete">
        <source>Own/delete</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message id="Own/our questions">
        <source>Own/our questions</source>
        <translation>Unsere Fragen</translation>
    </message>
    <message id="Own/turn player">
        <source>Own/turn player</source>
        <translation>wer gerade dran ist</translation>
    </message>
    <message id="Own/other player">
        <source>Own/other player</source>
        <translation>jemand anderes</translation>
    </message>
    <message id="Own/preview">
        <source>Own/preview</source>
        <translation>Im Spiel heißt es dann:</translation>
    </message>
    <message id="Own/leave add">
        <source>Own/leave add</source>
        <translation>Zurück zu deinen Fragen</translation>
    </message>
    <message id="Own/offline">
        <source>Own/offline</source>
        <translation>Offline: Das ist die auf diesem Gerät gespeicherte Liste. Zum Ändern brauchst du eine Verbindung.</translation>
    </message>
</context>
</TS>
