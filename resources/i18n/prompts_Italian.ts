<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Velmo</name>
    <message id="Prompt/warning title">
        <source>Prompt/warning title</source>
        <translation>Ognuno gioca per scelta</translation>
    </message>
    <message id="Prompt/warning text">
        <source>Prompt/warning text</source>
        <translation>Chiunque può saltare una sfida in qualsiasi momento, senza dare spiegazioni. Il gioco deve restare divertente per tutto il gruppo.</translation>
    </message>
    <message id="Prompt/warning permission">
        <source>Prompt/warning permission</source>
        <translation>Dopo OK, il tuo dispositivo potrebbe chiederti se Velmo può inviarti notifiche.</translation>
    </message>
    <message id="Prompt/warning ok">
        <source>Prompt/warning ok</source>
        <translation>OK, giochiamo</translation>
    </message>
    <message id="Prompt/tip title">
        <source>Prompt/tip title</source>
        <translation>Suggerimento</translation>
    </message>
    <message id="Prompt/tip text">
        <source>Prompt/tip text</source>
        <translation>Tocca una tessera della striscia delle categorie per cambiare la categoria di questo turno.</translation>
    </message>
    <message id="Prompt/tip ok">
        <source>Prompt/tip ok</source>
        <translation>Ho capito</translation>
    </message>
</context>
</TS>
