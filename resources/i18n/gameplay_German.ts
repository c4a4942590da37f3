<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Velmo</name>
    <message id="Gameplay/darerate0">
        <source>Gameplay/darerate0</source>
        <translation>Öffne sofort den Store und gib Velmo so viele Sterne, wie es deiner Meinung nach verdient. Die Runde schaut zu!</translation>
    </message>
    <message id="Gameplay/darerate1">
        <source>Gameplay/darerate1</source>
        <translation>Bewerte Velmo im Store und lies allen deine Bewertung laut vor.</translation>
    </message>
    <message id="Gameplay/darerate2">
        <source>Gameplay/darerate2</source>
        <translation>Schreib deine eigene, ehrliche Bewertung für Velmo und lies sie der Person links von dir vor, bevor du sie abschickst.</translation>
    </message>
    <message id="Gameplay/darerate3">
        <source>Gameplay/darerate3</source>
        <translation>Bewerte Velmo jetzt und fasse diesen Spieleabend in einem einzigen Satz zusammen.</translation>
    </message>
    <message id="Gameplay/back">
        <source>Gameplay/back</source>
        <translation>Zurück zu den Kategorien</translation>
    </message>
    <message id="Gameplay/own questions">
        <source>Gameplay/own questions</source>
        <translation>Schreib deine eigenen Fragen</translation>
    </message>
    <message id="Gameplay/rate">
        <source>Gameplay/rate</source>
        <translation>App bewerten</translation>
    </message>
    <message id="Gameplay/add players">
        <source>Gameplay/add players</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message id="Gameplay/category">
        <source>Gameplay/category</source>
        <translation>Kategorie dieses Zugs:</translation>
    </message>
    <message id="Gameplay/your turn">
        <source>Gameplay/your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message id="Gameplay/turn of">
        <source>Gameplay/turn of</source>
        <translation>Dran ist</translation>
    </message>
    <message id="Gameplay/truth">
        <source>Gameplay/truth</source>
        <translation>Wahrheit</translation>
    </message>
    <message id="Gameplay/dare">
        <source>Gameplay/dare</source>
        <translation>Pflicht</translation>
    </message>
    <message id="Gameplay/like">
        <source>Gameplay/like</source>
        <translation>Gefällt mir</translation>
    </message>
    <message id="Gameplay/dislike">
        <source>Gameplay/dislike</source>
        <translation>Gefällt mir nicht</translation>
    </message>
    <message id="Gameplay/likes">
        <source>Gameplay/likes</source>
        <translation>Gefällt mir</translation>
    </message>
    <message id="Gameplay/dislikes">
        <source>Gameplay/dislikes</source>
        <translation>Gefällt mir nicht</translation>
    </message>
    <message id="Gameplay/done">
        <source>Gameplay/done</source>
        <translation>Erledigt</translation>
    </message>
    <message id="Gameplay/another">
        <source>Gameplay/another</source>
        <translation>Neue Karte</translation>
    </message>
    <message id="Gameplay/another name">
        <source>Gameplay/another name</source>
        <translation>Eine neue Karte ziehen</translation>
    </message>
    <message id="Gameplay/rate now">
        <source>Gameplay/rate now</source>
        <translation>Velmo jetzt bewerten</translation>
    </message>
    <message id="Gameplay/strip hint">
        <source>Gameplay/strip hint</source>
        <translation>Tippe auf eine Kategorie, um sie zu wechseln</translation>
    </message>
    <message id="Gameplay/tile">
        <source>Gameplay/tile</source>
        <translation>Kategorie %1</translation>
    </message>
    <message id="Gameplay/tile current">
        <source>Gameplay/tile current</source>
        <translation>Kategorie %1, aktuell</translation>
    </message>
    <message id="Gameplay/countdown start">
        <source>Gameplay/countdown start</source>
        <translation>Start</translation>
    </message>
    <message id="Gameplay/countdown pause">
        <source>Gameplay/countdown pause</source>
        <translation>Pause</translation>
    </message>
    <message id="Gameplay/countdown resume">
        <source>Gameplay/countdown resume</source>
        <translation>Weiter</translation>
    </message>
    <message id="Gameplay/countdown start name">
        <source>Gameplay/countdown start name</source>
        <translation>Countdown starten</translation>
    </message>
    <message id="Gameplay/countdown pause name">
        <source>Gameplay/countdown pause name</source>
        <translation>Countdown anhalten</translation>
    </message>
    <message id="Gameplay/countdown resume name">
        <source>Gameplay/countdown resume name</source>
        <translation>Countdown fortsetzen</translation>
    </message>
    <message id="Gameplay/countdown again">
        <source>Gameplay/countdown again</source>
        <translation>Nochmal</translation>
    </message>
    <message id="Gameplay/countdown again name">
        <source>Gameplay/countdown again name</source>
        <translation>Countdown neu starten</translation>
    </message>
    <message id="Gameplay/countdown over">
        <source>Gameplay/countdown over</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message id="Gameplay/countdown left" numerus="yes">
        <source>Gameplay/countdown left</source>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
</context>
</TS>
