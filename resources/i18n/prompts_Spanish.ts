<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Velmo</name>
    <message id="Prompt/warning title">
        <source>Prompt/warning title</source>
        <translation>Cada uno juega porque quiere</translation>
    </message>
    <message id="Prompt/warning text">
        <source>Prompt/warning text</source>
        <translation>Cualquier jugador puede saltarse un reto cuando quiera, sin dar explicaciones. Que siga siendo divertido para todo el grupo.</translation>
    </message>
    <message id="Prompt/warning permission">
        <source>Prompt/warning permission</source>
        <translation>Después de OK, tu dispositivo puede preguntarte si Velmo puede enviarte notificaciones.</translation>
    </message>
    <message id="Prompt/warning ok">
        <source>Prompt/warning ok</source>
        <translation>OK, a jugar</translation>
    </message>
    <message id="Prompt/tip title">
        <source>Prompt/tip title</source>
        <translation>Consejo</translation>
    </message>
    <message id="Prompt/tip text">
        <source>Prompt/tip text</source>
        <translation>Toca una ficha de la tira de categorías para cambiar la categoría de este turno.</translation>
    </message>
    <message id="Prompt/tip ok">
        <source>Prompt/tip ok</source>
        <translation>Entendido</translation>
    </message>
</context>
</TS>
