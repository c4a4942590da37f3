<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Velmo</name>
    <message id="Settings/language support">
        <source>Settings/language support</source>
        <translation>Spanish</translation>
    </message>
    <message id="Settings/flagname">
        <source>Settings/flagname</source>
        <translation>Spanish</translation>
    </message>
    <message id="Settings/server left">
        <source>Settings/server left</source>
        <translation>Truth</translation>
    </message>
    <message id="left zib">
        <source>left zib</source>
        <translation>Verdad</translation>
    </message>
    <message id="right zib">
        <source>right zib</source>
        <translation>Reto</translation>
    </message>
    <message id="Waiting/text">
        <source>Waiting/text</source>
        <translation>Un momento…</translation>
    </message>
    <message id="Waiting/cancel">
        <source>Waiting/cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="Sound/switch">
        <source>Sound/switch</source>
        <translation>Sonido</translation>
    </message>
</context>
</TS>
