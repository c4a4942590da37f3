<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmo</name>
    <message id="Own/title">
        <source>Own/title</source>
        <translation>Your own questions</translation>
    </message>
    <message id="Own/back">
        <source>Own/back</source>
        <translation>Close own questions</translation>
    </message>
    <message id="Own/add">
        <source>Own/add</source>
        <translation>Add a question</translation>
    </message>
    <message id="Own/empty">
        <source>Own/empty</source>
        <translation>No questions yet. Write the first one!</translation>
    </message>
    <message id="Own/load failed">
        <source>Own/load failed</source>
        <translation>Your questions could not be loaded. Check the connection and open this page again.</translation>
    </message>
    <message id="Own/new title">
        <source>Own/new title</source>
        <translation>New question</translation>
    </message>
    <message id="Own/field">
        <source>Own/field</source>
        <translation>Your question</translation>
    </message>
    <message id="Own/field hint">
        <source>Own/field hint</source>
        <translation>Type a truth or a dare…</translation>
    </message>
    <message id="Own/insert player">
        <source>Own/insert player</source>
        <translation>Insert a player</translation>
    </message>
    <message id="Own/choose type">
        <source>Own/choose type</source>
        <translation>Truth or dare?</translation>
    </message>
    <message id="Own/missing type">
        <source>Own/missing type</source>
        <translation>Choose truth or dare first.</translation>
    </message>
    <message id="Own/save failed">
        <source>Own/save failed</source>
        <translation>The question could not be saved. Check the connection and try again.</translation>
    </message>
    <message id="Own/save">
        <source>Own/save</source>
        <translation>Save</translation>
    </message>
    <message id="Own/discard">
        <source>Own/discard</source>
        <translation>Discard</translation>
    </message>
    <message id="Own/type of">
        <source>Own/type of</source>
        <translation>Type of “%1”: %2</translation>
    </message>
    <message id="Own/in game">
        <source>Own/in game</source>
        <translation>Play “%1” in the game</translation>
    </message>
    <message id="Own/on">
        <source>Own/on</source>
        <translation>On</translation>
    </message>
    <message id="Own/off">
        <source>Own/off</source>
        <translation>Off</translation>
    </message>
    <message id="Own/delete">
        <source>Own/delete</source>
        <translation>Delete “%1”</translation>
    </message>
    <message id="Own/our questions">
        <source>Own/our questions</source>
        <translation>Our questions</translation>
    </message>
    <message id="Own/turn player">
        <source>Own/turn player</source>
        <translation>the player whose turn it is</translation>
    </message>
    <message id="Own/other player">
        <source>Own/other player</source>
        <translation>another player</translation>
    </message>
    <message id="Own/preview">
        <source>Own/preview</source>
        <translation>In the game it reads:</translation>
    </message>
    <message id="Own/leave add">
        <source>Own/leave add</source>
        <translation>Back to your questions</translation>
    </message>
    <message id="Own/offline">
        <source>Own/offline</source>
        <translation>Offline: this is the list saved on this device. Changes need a connection.</translation>
    </message>
</context>
</TS>
