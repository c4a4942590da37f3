<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Velmo</name>
    <message id="Player/title">
        <source>Player/title</source>
        <translation>Wer spielt mit?</translation>
    </message>
    <message id="Player/subtitle">
        <source>Player/subtitle</source>
        <translation>Füge alle aus der Runde hinzu und tippe dann auf Spielen.</translation>
    </message>
    <message id="Player/empty">
        <source>Player/empty</source>
        <translation>Noch keine Spieler. Tippe auf „Spieler hinzufügen“, um loszulegen.</translation>
    </message>
    <message id="Player/add">
        <source>Player/add</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message id="Player/play">
        <source>Player/play</source>
        <translation>Spielen</translation>
    </message>
    <message id="Player/own questions">
        <source>Player/own questions</source>
        <translation>Eigene Fragen</translation>
    </message>
    <message id="Player/language">
        <source>Player/language</source>
        <translation>Sprache</translation>
    </message>
    <message id="Player/contact">
        <source>Player/contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="Player/rate">
        <source>Player/rate</source>
        <translation>App bewerten</translation>
    </message>
    <message id="Player/new player">
        <source>Player/new player</source>
        <translation>neuer Spieler</translation>
    </message>
    <message id="Player/name field">
        <source>Player/name field</source>
        <translation>Name des neuen Spielers</translation>
    </message>
    <message id="Player/name placeholder">
        <source>Player/name placeholder</source>
        <translation>Gib einen Namen ein</translation>
    </message>
    <message id="Player/avatar of">
        <source>Player/avatar of</source>
        <translation>Avatar von %1</translation>
    </message>
    <message id="Player/gender of">
        <source>Player/gender of</source>
        <translation>Geschlecht von %1: %2</translation>
    </message>
    <message id="Player/woman">
        <source>Player/woman</source>
        <translation>Frau</translation>
    </message>
    <message id="Player/man">
        <source>Player/man</source>
        <translation>Mann</translation>
    </message>
    <message id="Player/no gender">
        <source>Player/no gender</source>
        <translation>nicht gewählt</translation>
    </message>
    <message id="Player/delete">
        <source>Player/delete</source>
        <translation>%1 löschen</translation>
    </message>
    <message id="Player/warning title">
        <source>Player/warning title</source>
        <translation>Moment mal!</translation>
    </message>
    <message id="Player/warning ok">
        <source>Player/warning ok</source>
        <translation>Verstanden</translation>
    </message>
    <message id="Player/not enough player" numerus="yes">
        <source>Player/not enough player</source>
        <translation>
            <numerusform>Zum Starten braucht es mindestens zwei Spieler. Füge noch einen Spieler hinzu.</numerusform>
            <numerusform>Zum Starten braucht es mindestens zwei Spieler. Füge noch %n Spieler hinzu.</numerusform>
        </translation>
    </message>
    <message id="Player/gender warning">
        <source>Player/gender warning</source>
        <translation>Einige Spieler haben noch kein Geschlecht. Tippe auf das Zeichen neben einem Namen, um es festzulegen: Wer keine Angabe hat, bekommt keine Aufgaben, die ausdrücklich für eine Frau oder einen Mann gedacht sind. Tippe noch einmal auf Spielen, um trotzdem zu starten.</translation>
    </message>
    <message id="Avatar/title">
        <source>Avatar/title</source>
        <translation>Wähle einen Avatar</translation>
    </message>
    <message id="Avatar/close">
        <source>Avatar/close</source>
        <translation>Avatar-Auswahl schließen</translation>
    </message>
    <message id="Avatar/submit">
        <source>Avatar/submit</source>
        <translation>Auswählen</translation>
    </message>
    <message id="Avatar/cell">
        <source>Avatar/cell</source>
        <translation>Avatar %1</translation>
    </message>
    <message id="Avatar/cell selected">
        <source>Avatar/cell selected</source>
        <translation>Avatar %1, ausgewählt</translation>
    </message>
    <message id="Language/title">
        <source>Language/title</source>
        <translation>Sprache</translation>
    </message>
    <message id="Language/close">
        <source>Language/close</source>
        <translation>Sprachauswahl schließen</translation>
    </message>
    <message id="Language/current">
        <source>Language/current</source>
        <translation>aktuelle Sprache</translation>
    </message>
    <message id="Language/confirm question">
        <source>Language/confirm question</source>
        <translation>Sprache auf „%1“ umstellen? Velmo schließt sich dafür: Öffne es danach wieder, um in der neuen Sprache zu spielen.</translation>
    </message>
    <message id="Language/confirm">
        <source>Language/confirm</source>
        <translation>Ändern und schließen</translation>
    </message>
    <message id="Language/keep">
        <source>Language/keep</source>
        <translation>Aktuelle Sprache behalten</translation>
    </message>
    <message id="Player/offline">
        <source>Player/offline</source>
        <translation>Offline: gespeicherte Aufgaben</translation>
    </message>
    <message id="Player/name left" numerus="yes">
        <source>Player/name left</source>
        <translation>
            <numerusform>Noch %n Zeichen</numerusform>
            <numerusform>Noch %n Zeichen</numerusform>
        </translation>
    </message>
    <message id="Player/name limit">
        <source>Player/name limit</source>
        <translation>Das ist die Grenze: Ein Name darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message id="Player/partner of">
        <source>Player/partner of</source>
        <translation>Partner von %1: %2</translation>
    </message>
    <message id="Player/partner none">
        <source>Player/partner none</source>
        <translation>niemand</translation>
    </message>
    <message id="Partner/title">
        <source>Partner/title</source>
        <translation>Mit wem ist %1 zusammen?</translation>
    </message>
    <message id="Partner/none">
        <source>Partner/none</source>
        <translation>Kein Partner</translation>
    </message>
    <message id="Partner/close">
        <source>Partner/close</source>
        <translation>Partnerwahl schließen</translation>
    </message>
    <message id="Partner/current">
        <source>Partner/current</source>
        <translation>aktueller Partner</translation>
    </message>
</context>
</TS>
