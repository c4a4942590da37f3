<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Velmo</name>
    <message id="Gameplay/darerate0">
        <source>Gameplay/darerate0</source>
        <translation>Apri subito lo store e dai a Velmo le stelle che secondo te merita. Il gruppo ti guarda!</translation>
    </message>
    <message id="Gameplay/darerate1">
        <source>Gameplay/darerate1</source>
        <translation>Valuta Velmo nello store e leggi la tua recensione ad alta voce a tutti.</translation>
    </message>
    <message id="Gameplay/darerate2">
        <source>Gameplay/darerate2</source>
        <translation>Chiedi al giocatore alla tua sinistra cosa pensa di Velmo, poi scrivi nello store la tua recensione, con parole tue.</translation>
    </message>
    <message id="Gameplay/darerate3">
        <source>Gameplay/darerate3</source>
        <translation>Valuta Velmo adesso e riassumi questa serata in una sola frase.</translation>
    </message>
    <message id="Gameplay/back">
        <source>Gameplay/back</source>
        <translation>Torna alle categorie</translation>
    </message>
    <message id="Gameplay/own questions">
        <source>Gameplay/own questions</source>
        <translation>Scrivi le tue domande</translation>
    </message>
    <message id="Gameplay/rate">
        <source>Gameplay/rate</source>
        <translation>Valuta l'app</translation>
    </message>
    <message id="Gameplay/add players">
        <source>Gameplay/add players</source>
        <translation>Aggiungi giocatori</translation>
    </message>
    <message id="Gameplay/category">
        <source>Gameplay/category</source>
        <translation>Categoria di questo turno:</translation>
    </message>
    <message id="Gameplay/your turn">
        <source>Gameplay/your turn</source>
        <translation>Tocca a te</translation>
    </message>
    <message id="Gameplay/turn of">
        <source>Gameplay/turn of</source>
        <translation>Turno di</translation>
    </message>
    <message id="Gameplay/truth">
        <source>Gameplay/truth</source>
        <translation>Verità</translation>
    </message>
    <message id="Gameplay/dare">
        <source>Gameplay/dare</source>
        <translation>Obbligo</translation>
    </message>
    <message id="Gameplay/like">
        <source>Gameplay/like</source>
        <translation>Mi piace</translation>
    </message>
    <message id="Gameplay/dislike">
        <source>Gameplay/dislike</source>
        <translation>Non mi piace</translation>
    </message>
    <message id="Gameplay/likes">
        <source>Gameplay/likes</source>
        <translation>Mi piace</translation>
    </message>
    <message id="Gameplay/dislikes">
        <source>Gameplay/dislikes</source>
        <translation>Non mi piace</translation>
    </message>
    <message id="Gameplay/done">
        <source>Gameplay/done</source>
        <translation>Fatto</translation>
    </message>
    <message id="Gameplay/another">
        <source>Gameplay/another</source>
        <translation>Cambia</translation>
    </message>
    <message id="Gameplay/another name">
        <source>Gameplay/another name</source>
        <translation>Cambia sfida</translation>
    </message>
    <message id="Gameplay/rate now">
        <source>Gameplay/rate now</source>
        <translation>Valuta Velmo ora</translation>
    </message>
    <message id="Gameplay/strip hint">
        <source>Gameplay/strip hint</source>
        <translation>Tocca una categoria per cambiarla</translation>
    </message>
    <message id="Gameplay/tile">
        <source>Gameplay/tile</source>
        <translation>Categoria %1</translation>
    </message>
    <message id="Gameplay/tile current">
        <source>Gameplay/tile current</source>
        <translation>Categoria %1, attuale</translation>
    </message>
    <message id="Gameplay/countdown start">
        <source>Gameplay/countdown start</source>
        <translation>Avvia</translation>
    </message>
    <message id="Gameplay/countdown pause">
        <source>Gameplay/countdown pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="Gameplay/countdown resume">
        <source>Gameplay/countdown resume</source>
        <translation>Riprendi</translation>
    </message>
    <message id="Gameplay/countdown start name">
        <source>Gameplay/countdown start name</source>
        <translation>Avvia il conto alla rovescia</translation>
    </message>
    <message id="Gameplay/countdown pause name">
        <source>Gameplay/countdown pause name</source>
        <translation>Metti in pausa il conto alla rovescia</translation>
    </message>
    <message id="Gameplay/countdown resume name">
        <source>Gameplay/countdown resume name</source>
        <translation>Riprendi il conto alla rovescia</translation>
    </message>
    <message id="Gameplay/countdown again">
        <source>Gameplay/countdown again</source>
        <translation>Ancora</translation>
    </message>
    <message id="Gameplay/countdown again name">
        <source>Gameplay/countdown again name</source>
        <translation>Riavvia il conto alla rovescia</translation>
    </message>
    <message id="Gameplay/countdown over">
        <source>Gameplay/countdown over</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message id="Gameplay/countdown left" numerus="yes">
        <source>Gameplay/countdown left</source>
        <translation>
            <numerusform>Manca %n secondo</numerusform>
            <numerusform>Mancano %n secondi</numerusform>
        </translation>
    </message>
</context>
</TS>
