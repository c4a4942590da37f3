<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Velmo</name>
    <message id="Gameplay/darerate0">
        <source>Gameplay/darerate0</source>
        <translation>Abre la tienda ahora mismo y dale a Velmo las estrellas que crees que se merece. ¡El grupo te está mirando!</translation>
    </message>
    <message id="Gameplay/darerate1">
        <source>Gameplay/darerate1</source>
        <translation>Valora Velmo en la tienda y lee tu reseña en voz alta para todos.</translation>
    </message>
    <message id="Gameplay/darerate2">
        <source>Gameplay/darerate2</source>
        <translation>Escribe tu reseña de Velmo y deja que quien está a tu izquierda la lea en voz alta antes de que la publiques.</translation>
    </message>
    <message id="Gameplay/darerate3">
        <source>Gameplay/darerate3</source>
        <translation>Valora Velmo ahora y resume esta noche de juego en una sola frase.</translation>
    </message>
    <message id="Gameplay/back">
        <source>Gameplay/back</source>
        <translation>Volver a las categorías</translation>
    </message>
    <message id="Gameplay/own questions">
        <source>Gameplay/own questions</source>
        <translation>Escribe tus preguntas y retos</translation>
    </message>
    <message id="Gameplay/rate">
        <source>Gameplay/rate</source>
        <translation>Valorar la app</translation>
    </message>
    <message id="Gameplay/add players">
        <source>Gameplay/add players</source>
        <translation>Añadir jugadores</translation>
    </message>
    <message id="Gameplay/category">
        <source>Gameplay/category</source>
        <translation>Categoría de este turno:</translation>
    </message>
    <message id="Gameplay/your turn">
        <source>Gameplay/your turn</source>
        <translation>Tu turno</translation>
    </message>
    <message id="Gameplay/turn of">
        <source>Gameplay/turn of</source>
        <translation>Turno de</translation>
    </message>
    <message id="Gameplay/truth">
        <source>Gameplay/truth</source>
        <translation>Verdad</translation>
    </message>
    <message id="Gameplay/dare">
        <source>Gameplay/dare</source>
        <translation>Reto</translation>
    </message>
    <message id="Gameplay/like">
        <source>Gameplay/like</source>
        <translation>Me gusta</translation>
    </message>
    <message id="Gameplay/dislike">
        <source>Gameplay/dislike</source>
        <translation>No me gusta</translation>
    </message>
    <message id="Gameplay/likes">
        <source>Gameplay/likes</source>
        <translation>Me gusta</translation>
    </message>
    <message id="Gameplay/dislikes">
        <source>Gameplay/dislikes</source>
        <translation>No me gusta</translation>
    </message>
    <message id="Gameplay/done">
        <source>Gameplay/done</source>
        <translation>Hecho</translation>
    </message>
    <message id="Gameplay/another">
        <source>Gameplay/another</source>
        <translation>Otra carta</translation>
    </message>
    <message id="Gameplay/another name">
        <source>Gameplay/another name</source>
        <translation>Sacar otra carta</translation>
    </message>
    <message id="Gameplay/rate now">
        <source>Gameplay/rate now</source>
        <translation>Valorar Velmo ahora</translation>
    </message>
    <message id="Gameplay/strip hint">
        <source>Gameplay/strip hint</source>
        <translation>Toca una categoría para cambiarla</translation>
    </message>
    <message id="Gameplay/tile">
        <source>Gameplay/tile</source>
        <translation>Categoría %1</translation>
    </message>
    <message id="Gameplay/tile current">
        <source>Gameplay/tile current</source>
        <translation>Categoría %1, actual</translation>
    </message>
    <message id="Gameplay/countdown start">
        <source>Gameplay/countdown start</source>
        <translation>Empezar</translation>
    </message>
    <message id="Gameplay/countdown pause">
        <source>Gameplay/countdown pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="Gameplay/countdown resume">
        <source>Gameplay/countdown resume</source>
        <translation>Seguir</translation>
    </message>
    <message id="Gameplay/countdown start name">
        <source>Gameplay/countdown start name</source>
        <translation>Iniciar la cuenta atrás</translation>
    </message>
    <message id="Gameplay/countdown pause name">
        <source>Gameplay/countdown pause name</source>
        <translation>Pausar la cuenta atrás</translation>
    </message>
    <message id="Gameplay/countdown resume name">
        <source>Gameplay/countdown resume name</source>
        <translation>Reanudar la cuenta atrás</translation>
    </message>
    <message id="Gameplay/countdown again">
        <source>Gameplay/countdown again</source>
        <translation>Otra vez</translation>
    </message>
    <message id="Gameplay/countdown again name">
        <source>Gameplay/countdown again name</source>
        <translation>Reiniciar la cuenta atrás</translation>
    </message>
    <message id="Gameplay/countdown over">
        <source>Gameplay/countdown over</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message id="Gameplay/countdown left" numerus="yes">
        <source>Gameplay/countdown left</source>
        <translation>
            <numerusform>Queda %n segundo</numerusform>
            <numerusform>Quedan %n segundos</numerusform>
        </translation>
    </message>
</context>
</TS>
