<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmo</name>
    <message id="Gameplay/darerate0">
        <source>Gameplay/darerate0</source>
        <translation>Open the store right now and give Velmo the stars you think it deserves. The group watches!</translation>
    </message>
    <message id="Gameplay/darerate1">
        <source>Gameplay/darerate1</source>
        <translation>Rate Velmo in the store and read your review out loud to everyone.</translation>
    </message>
    <message id="Gameplay/darerate2">
        <source>Gameplay/darerate2</source>
        <translation>Rate Velmo in the store, then let the player on your left guess how many stars you gave it.</translation>
    </message>
    <message id="Gameplay/darerate3">
        <source>Gameplay/darerate3</source>
        <translation>Rate Velmo now and sum up this game night in one sentence.</translation>
    </message>
    <message id="Gameplay/back">
        <source>Gameplay/back</source>
        <translation>Back to categories</translation>
    </message>
    <message id="Gameplay/own questions">
        <source>Gameplay/own questions</source>
        <translation>Write your own questions</translation>
    </message>
    <message id="Gameplay/rate">
        <source>Gameplay/rate</source>
        <translation>Rate the app</translation>
    </message>
    <message id="Gameplay/add players">
        <source>Gameplay/add players</source>
        <translation>Add players</translation>
    </message>
    <message id="Gameplay/category">
        <source>Gameplay/category</source>
        <translation>Category of this turn:</translation>
    </message>
    <message id="Gameplay/your turn">
        <source>Gameplay/your turn</source>
        <translation>Your turn</translation>
    </message>
    <message id="Gameplay/turn of">
        <source>Gameplay/turn of</source>
        <translation>Turn of</translation>
    </message>
    <message id="Gameplay/truth">
        <source>Gameplay/truth</source>
        <translation>Truth</translation>
    </message>
    <message id="Gameplay/dare">
        <source>Gameplay/dare</source>
        <translation>Dare</translation>
    </message>
    <message id="Gameplay/like">
        <source>Gameplay/like</source>
        <translation>Like</translation>
    </message>
    <message id="Gameplay/dislike">
        <source>Gameplay/dislike</source>
        <translation>Dislike</translation>
    </message>
    <message id="Gameplay/likes">
        <source>Gameplay/likes</source>
        <translation>Likes</translation>
    </message>
    <message id="Gameplay/dislikes">
        <source>Gameplay/dislikes</source>
        <translation>Dislikes</translation>
    </message>
    <message id="Gameplay/done">
        <source>Gameplay/done</source>
        <translation>Done</translation>
    </message>
    <message id="Gameplay/another">
        <source>Gameplay/another</source>
        <translation>Another</translation>
    </message>
    <message id="Gameplay/another name">
        <source>Gameplay/another name</source>
        <translation>Another challenge</translation>
    </message>
    <message id="Gameplay/rate now">
        <source>Gameplay/rate now</source>
        <translation>Rate Velmo now</translation>
    </message>
    <message id="Gameplay/strip hint">
        <source>Gameplay/strip hint</source>
        <translation>Tap a category to change it</translation>
    </message>
    <message id="Gameplay/tile">
        <source>Gameplay/tile</source>
        <translation>Category %1</translation>
    </message>
    <message id="Gameplay/tile current">
        <source>Gameplay/tile current</source>
        <translation>Category %1, current</translation>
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
        <translation>Resume</translation>
    </message>
    <message id="Gameplay/countdown start name">
        <source>Gameplay/countdown start name</source>
        <translation>Start the countdown</translation>
    </message>
    <message id="Gameplay/countdown pause name">
        <source>Gameplay/countdown pause name</source>
        <translation>Pause the countdown</translation>
    </message>
    <message id="Gameplay/countdown resume name">
        <source>Gameplay/countdown resume name</source>
        <translation>Resume the countdown</translation>
    </message>
    <message id="Gameplay/countdown again">
        <source>Gameplay/countdown again</source>
        <translation>Again</translation>
    </message>
    <message id="Gameplay/countdown again name">
        <source>Gameplay/countdown again name</source>
        <translation>Start the countdown again</translation>
    </message>
    <message id="Gameplay/countdown over">
        <source>Gameplay/countdown over</source>
        <translation>Time's up!</translation>
    </message>
    <message id="Gameplay/countdown left" numerus="yes">
        <source>Gameplay/countdown left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
</context>
</TS>
