<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Velmo</name>
    <message id="Settings/language support">
        <source>Settings/language support</source>
        <translation>German</translation>
    </message>
    <message id="Settings/flagname">
        <source>Settings/flagname</source>
        <translation>German</translation>
    </message>
    <message id="Settings/server left">
        <source>Settings/server left</source>
        <translation>Truth</translation>
    </message>
    <message id="left zib">
        <source>left zib</source>
        <translation>Wahrheit</translation>
    </message>
    <message id="right zib">
        <source>right zib</source>
        <translation>Pflicht</translation>
    </message>
    <message id="Waiting/text">
        <source>Waiting/text</source>
        <translation>Einen Moment …</translation>
    </message>
    <message id="Waiting/cancel">
        <source>Waiting/cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Sound/switch">
        <source>Sound/switch</source>
        <translation>Ton</translation>
    </message>
</context>
</TS>
