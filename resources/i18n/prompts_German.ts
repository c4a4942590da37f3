<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Velmo</name>
    <message id="Prompt/warning title">
        <source>Prompt/warning title</source>
        <translation>Alle spielen freiwillig</translation>
    </message>
    <message id="Prompt/warning text">
        <source>Prompt/warning text</source>
        <translation>Wer eine Aufgabe nicht machen möchte, überspringt sie einfach, jederzeit und ohne Begründung. So bleibt es für die ganze Runde ein Spaß.</translation>
    </message>
    <message id="Prompt/warning permission">
        <source>Prompt/warning permission</source>
        <translation>Nach OK fragt dein Gerät vielleicht, ob Velmo dir Mitteilungen senden darf.</translation>
    </message>
    <message id="Prompt/warning ok">
        <source>Prompt/warning ok</source>
        <translation>OK, los geht's</translation>
    </message>
    <message id="Prompt/tip title">
        <source>Prompt/tip title</source>
        <translation>Tipp</translation>
    </message>
    <message id="Prompt/tip text">
        <source>Prompt/tip text</source>
        <translation>Tippe auf eine Kachel der Kategorieleiste, um die Kategorie dieses Zugs zu wechseln.</translation>
    </message>
    <message id="Prompt/tip ok">
        <source>Prompt/tip ok</source>
        <translation>Verstanden</translation>
    </message>
</context>
</TS>
