<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Velmo</name>
    <message id="Player/title">
        <source>Player/title</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message id="Player/subtitle">
        <source>Player/subtitle</source>
        <translation>Añade a todo el grupo y luego toca Jugar.</translation>
    </message>
    <message id="Player/empty">
        <source>Player/empty</source>
        <translation>Todavía no hay jugadores. Toca «Añadir jugador» para empezar.</translation>
    </message>
    <message id="Player/add">
        <source>Player/add</source>
        <translation>Añadir jugador</translation>
    </message>
    <message id="Player/play">
        <source>Player/play</source>
        <translation>Jugar</translation>
    </message>
    <message id="Player/own questions">
        <source>Player/own questions</source>
        <translation>Tus preguntas y retos</translation>
    </message>
    <message id="Player/language">
        <source>Player/language</source>
        <translation>Idioma</translation>
    </message>
    <message id="Player/contact">
        <source>Player/contact</source>
        <translation>Contáctanos</translation>
    </message>
    <message id="Player/rate">
        <source>Player/rate</source>
        <translation>Valorar la app</translation>
    </message>
    <message id="Player/new player">
        <source>Player/new player</source>
        <translation>nuevo jugador</translation>
    </message>
    <message id="Player/name field">
        <source>Player/name field</source>
        <translation>Nombre del nuevo jugador</translation>
    </message>
    <message id="Player/name placeholder">
        <source>Player/name placeholder</source>
        <translation>Escribe un nombre</translation>
    </message>
    <message id="Player/avatar of">
        <source>Player/avatar of</source>
        <translation>Avatar de %1</translation>
    </message>
    <message id="Player/gender of">
        <source>Player/gender of</source>
        <translation>Género de %1: %2</translation>
    </message>
    <message id="Player/woman">
        <source>Player/woman</source>
        <translation>mujer</translation>
    </message>
    <message id="Player/man">
        <source>Player/man</source>
        <translation>hombre</translation>
    </message>
    <message id="Player/no gender">
        <source>Player/no gender</source>
        <translation>sin elegir</translation>
    </message>
    <message id="Player/delete">
        <source>Player/delete</source>
        <translation>Eliminar %1</translation>
    </message>
    <message id="Player/warning title">
        <source>Player/warning title</source>
        <translation>¡Un momento!</translation>
    </message>
    <message id="Player/warning ok">
        <source>Player/warning ok</source>
        <translation>Entendido</translation>
    </message>
    <message id="Player/not enough player" numerus="yes">
        <source>Player/not enough player</source>
        <translation>
            <numerusform>Se necesitan al menos dos jugadores para empezar. Añade un jugador más.</numerusform>
            <numerusform>Se necesitan al menos dos jugadores para empezar. Añade %n jugadores más.</numerusform>
        </translation>
    </message>
    <message id="Player/gender warning">
        <source>Player/gender warning</source>
        <translation>Algunos jugadores todavía no tienen género. Toca el símbolo junto a un nombre para elegirlo: los retos pensados para una mujer o un hombre se saltan a quien no lo tenga. Vuelve a tocar Jugar para empezar de todos modos.</translation>
    </message>
    <message id="Avatar/title">
        <source>Avatar/title</source>
        <translation>Elige un avatar</translation>
    </message>
    <message id="Avatar/close">
        <source>Avatar/close</source>
        <translation>Cerrar la selección de avatar</translation>
    </message>
    <message id="Avatar/submit">
        <source>Avatar/submit</source>
        <translation>Elegir</translation>
    </message>
    <message id="Avatar/cell">
        <source>Avatar/cell</source>
        <translation>Avatar %1</translation>
    </message>
    <message id="Avatar/cell selected">
        <source>Avatar/cell selected</source>
        <translation>Avatar %1, seleccionado</translation>
    </message>
    <message id="Language/title">
        <source>Language/title</source>
        <translation>Idioma</translation>
    </message>
    <message id="Language/close">
        <source>Language/close</source>
        <translation>Cerrar la selección de idioma</translation>
    </message>
    <message id="Language/current">
        <source>Language/current</source>
        <translation>idioma actual</translation>
    </message>
    <message id="Language/confirm question">
        <source>Language/confirm question</source>
        <translation>Idioma elegido: %1. Velmo se cierra ahora: vuelve a abrirlo para jugar en el nuevo idioma.</translation>
    </message>
    <message id="Language/confirm">
        <source>Language/confirm</source>
        <translation>Cambiar y cerrar</translation>
    </message>
    <message id="Language/keep">
        <source>Language/keep</source>
        <translation>Mantener el idioma actual</translation>
    </message>
    <message id="Player/offline">
        <source>Player/offline</source>
        <translation>Sin conexión: retos guardados</translation>
    </message>
    <message id="Player/name left" numerus="yes">
        <source>Player/name left</source>
        <translation>
            <numerusform>Queda %n carácter</numerusform>
            <numerusform>Quedan %n caracteres</numerusform>
        </translation>
    </message>
    <message id="Player/name limit">
        <source>Player/name limit</source>
        <translation>Ese es el límite: un nombre puede tener como máximo %1 caracteres.</translation>
    </message>
    <message id="Player/partner of">
        <source>Player/partner of</source>
        <translation>Pareja de %1: %2</translation>
    </message>
    <message id="Player/partner none">
        <source>Player/partner none</source>
        <translation>ninguna</translation>
    </message>
    <message id="Partner/title">
        <source>Partner/title</source>
        <translation>¿Con quién está %1?</translation>
    </message>
    <message id="Partner/none">
        <source>Partner/none</source>
        <translation>Sin pareja</translation>
    </message>
    <message id="Partner/close">
        <source>Partner/close</source>
        <translation>Cerrar la elección de pareja</translation>
    </message>
    <message id="Partner/current">
        <source>Partner/current</source>
        <translation>pareja actual</translation>
    </message>
</context>
</TS>
