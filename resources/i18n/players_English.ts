<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmo</name>
    <message id="Player/title">
        <source>Player/title</source>
        <translation>Who's playing?</translation>
    </message>
    <message id="Player/subtitle">
        <source>Player/subtitle</source>
        <translation>Add everyone in the group, then press Play.</translation>
    </message>
    <message id="Player/empty">
        <source>Player/empty</source>
        <translation>No players yet. Tap “Add player” to begin.</translation>
    </message>
    <message id="Player/add">
        <source>Player/add</source>
        <translation>Add player</translation>
    </message>
    <message id="Player/play">
        <source>Player/play</source>
        <translation>Play</translation>
    </message>
    <message id="Player/own questions">
        <source>Player/own questions</source>
        <translation>Own questions</translation>
    </message>
    <message id="Player/language">
        <source>Player/language</source>
        <translation>Language</translation>
    </message>
    <message id="Player/contact">
        <source>Player/contact</source>
        <translation>Contact us</translation>
    </message>
    <message id="Player/rate">
        <source>Player/rate</source>
        <translation>Rate the app</translation>
    </message>
    <message id="Player/new player">
        <source>Player/new player</source>
        <translation>new player</translation>
    </message>
    <message id="Player/name field">
        <source>Player/name field</source>
        <translation>Name of new player</translation>
    </message>
    <message id="Player/name placeholder">
        <source>Player/name placeholder</source>
        <translation>Type a name</translation>
    </message>
    <message id="Player/avatar of">
        <source>Player/avatar of</source>
        <translation>Avatar of %1</translation>
    </message>
    <message id="Player/gender of">
        <source>Player/gender of</source>
        <translation>Gender of %1: %2</translation>
    </message>
    <message id="Player/woman">
        <source>Player/woman</source>
        <translation>woman</translation>
    </message>
    <message id="Player/man">
        <source>Player/man</source>
        <translation>man</translation>
    </message>
    <message id="Player/no gender">
        <source>Player/no gender</source>
        <translation>not chosen</translation>
    </message>
    <message id="Player/delete">
        <source>Player/delete</source>
        <translation>Delete %1</translation>
    </message>
    <message id="Player/warning title">
        <source>Player/warning title</source>
        <translation>Hold on!</translation>
    </message>
    <message id="Player/warning ok">
        <source>Player/warning ok</source>
        <translation>Got it</translation>
    </message>
    <message id="Player/not enough player" numerus="yes">
        <source>Player/not enough player</source>
        <translation>
            <numerusform>You need at least two players to start. Add one more player.</numerusform>
            <numerusform>You need at least two players to start. Add %n more players.</numerusform>
        </translation>
    </message>
    <message id="Player/gender warning">
        <source>Player/gender warning</source>
        <translation>Some players have no gender yet. Tap the sign next to a name to choose one: challenges meant for a woman or a man skip players without it. Press Play again to start anyway.</translation>
    </message>
    <message id="Avatar/title">
        <source>Avatar/title</source>
        <translation>Choose an avatar</translation>
    </message>
    <message id="Avatar/close">
        <source>Avatar/close</source>
        <translation>Close avatar picker</translation>
    </message>
    <message id="Avatar/submit">
        <source>Avatar/submit</source>
        <translation>Choose</translation>
    </message>
    <message id="Avatar/cell">
        <source>Avatar/cell</source>
        <translation>Avatar %1</translation>
    </message>
    <message id="Avatar/cell selected">
        <source>Avatar/cell selected</source>
        <translation>Avatar %1, selected</translation>
    </message>
    <message id="Language/title">
        <source>Language/title</source>
        <translation>Language</translation>
    </message>
    <message id="Language/close">
        <source>Language/close</source>
        <translation>Close language panel</translation>
    </message>
    <message id="Language/current">
        <source>Language/current</source>
        <translation>current language</translation>
    </message>
    <message id="Language/confirm question">
        <source>Language/confirm question</source>
        <translation>Switch the language to %1? Velmo closes now: open it again to play in the new language.</translation>
    </message>
    <message id="Language/confirm">
        <source>Language/confirm</source>
        <translation>Change and close</translation>
    </message>
    <message id="Language/keep">
        <source>Language/keep</source>
        <translation>Keep the current language</translation>
    </message>
    <message id="Player/offline">
        <source>Player/offline</source>
        <translation>Offline: playing saved challenges</translation>
    </message>
    <message id="Player/name left" numerus="yes">
        <source>Player/name left</source>
        <translation>
            <numerusform>%n character left</numerusform>
            <numerusform>%n characters left</numerusform>
        </translation>
    </message>
    <message id="Player/name limit">
        <source>Player/name limit</source>
        <translation>That’s the limit: a name can have up to %1 characters.</translation>
    </message>
    <message id="Player/partner of">
        <source>Player/partner of</source>
        <translation>Partner of %1: %2</translation>
    </message>
    <message id="Player/partner none">
        <source>Player/partner none</source>
        <translation>none</translation>
    </message>
    <message id="Partner/title">
        <source>Partner/title</source>
        <translation>Who is %1 with?</translation>
    </message>
    <message id="Partner/none">
        <source>Partner/none</source>
        <translation>No partner</translation>
    </message>
    <message id="Partner/close">
        <source>Partner/close</source>
        <translation>Close partner picker</translation>
    </message>
    <message id="Partner/current">
        <source>Partner/current</source>
        <translation>current partner</translation>
    </message>
</context>
</TS>
