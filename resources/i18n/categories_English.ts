<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmo</name>
    <message id="LevelSelection/party">
        <source>LevelSelection/party</source>
        <translation>Game night</translation>
    </message>
    <message id="LevelSelection/friends">
        <source>LevelSelection/friends</source>
        <translation>Inner circle</translation>
    </message>
    <message id="Level/title">
        <source>Level/title</source>
        <translation>Categories</translation>
    </message>
    <message id="Level/subtitle">
        <source>Level/subtitle</source>
        <translation>Tap a category to switch it on or off.</translation>
    </message>
    <message id="Level/back">
        <source>Level/back</source>
        <translation>Back</translation>
    </message>
    <message id="Level/own question">
        <source>Level/own question</source>
        <translation>Write your own question</translation>
    </message>
    <message id="Level/play">
        <source>Level/play</source>
        <translation>Play</translation>
    </message>
    <message id="Level/pick one">
        <source>Level/pick one</source>
        <translation>Pick at least one category</translation>
    </message>
    <message id="Level/select all">
        <source>Level/select all</source>
        <translation>Select all</translation>
    </message>
    <message id="Level/select all group">
        <source>Level/select all group</source>
        <translation>Select all: %1</translation>
    </message>
    <message id="Level/tile selected">
        <source>Level/tile selected</source>
        <translation>Category %1, selected</translation>
    </message>
    <message id="Level/tile not selected">
        <source>Level/tile not selected</source>
        <translation>Category %1, not selected</translation>
    </message>
    <message id="Level/couple warning title">
        <source>Level/couple warning title</source>
        <translation>Just for couples</translation>
    </message>
    <message id="Level/couple warning text">
        <source>Level/couple warning text</source>
        <translation>This category is full of romance and teasing, made for couples who play together. Add it only if everyone at the table is happy with that.</translation>
    </message>
    <message id="Level/outdoor warning title">
        <source>Level/outdoor warning title</source>
        <translation>Time to go outside</translation>
    </message>
    <message id="Level/outdoor warning text">
        <source>Level/outdoor warning text</source>
        <translation>These dares are made for the park, the street, the beach or the garden. Add this category when you can play outdoors, and look out for each other.</translation>
    </message>
    <message id="Level/warning accept">
        <source>Level/warning accept</source>
        <translation>Add it</translation>
    </message>
    <message id="Level/warning decline">
        <source>Level/warning decline</source>
        <translation>Not now</translation>
    </message>
    <message id="Level/close warning">
        <source>Level/close warning</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
