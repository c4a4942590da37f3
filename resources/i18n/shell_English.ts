<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmo</name>
    <message id="Settings/language support">
        <source>Settings/language support</source>
        <translation>English</translation>
    </message>
    <message id="Settings/flagname">
        <source>Settings/flagname</source>
        <translation>English</translation>
    </message>
    <message id="Settings/server left">
        <source>Settings/server left</source>
        <translation>Truth</translation>
    </message>
    <message id="left zib">
        <source>left zib</source>
        <translation>Truth</translation>
    </message>
    <message id="right zib">
        <source>right zib</source>
        <translation>Dare</translation>
    </message>
    <message id="Waiting/text">
        <source>Waiting/text</source>
        <translation>Please wait…</translation>
    </message>
    <message id="Waiting/cancel">
        <source>Waiting/cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="Sound/switch">
        <source>Sound/switch</source>
        <translation>Sound</translation>
    </message>
</context>
</TS>
