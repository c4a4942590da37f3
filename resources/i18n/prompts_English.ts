<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmo</name>
    <message id="Prompt/warning title">
        <source>Prompt/warning title</source>
        <translation>Everyone plays by choice</translation>
    </message>
    <message id="Prompt/warning text">
        <source>Prompt/warning text</source>
        <translation>Any player may skip a challenge at any time, no questions asked. Keep it fun for the whole group.</translation>
    </message>
    <message id="Prompt/warning permission">
        <source>Prompt/warning permission</source>
        <translation>After OK, your device may ask whether Velmo may send you notifications.</translation>
    </message>
    <message id="Prompt/warning ok">
        <source>Prompt/warning ok</source>
        <translation>OK, let's play</translation>
    </message>
    <message id="Prompt/tip title">
        <source>Prompt/tip title</source>
        <translation>Tip</translation>
    </message>
    <message id="Prompt/tip text">
        <source>Prompt/tip text</source>
        <translation>Tap a tile of the category strip to change the category of this turn.</translation>
    </message>
    <message id="Prompt/tip ok">
        <source>Prompt/tip ok</source>
        <translation>Got it</translation>
    </message>
</context>
</TS>
