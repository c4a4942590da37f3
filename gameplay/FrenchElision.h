#pragma once
// French elides "de" and "que" before a vowel sound: "le portrait chinois
// d'Inès", "Tiens la main d'Élodie", "Dis-lui qu'Hugo a gagné". Challenge
// texts are written with the names left open, so the forms are settled once
// the names are known: before a placeholder whose name begins with a vowel
// sound, "de " becomes "d'" and "que " becomes "qu'" (and "De", "Que" at the
// start of a sentence "D'", "Qu'"), also across the <b> that opens a bold
// name in an own question.
//
// Spelling alone cannot tell every vowel sound; the common reading of first
// names is taken: an h is mute (d'Hugo, d'Hélène), a y is a vowel before a
// consonant (d'Yves) and a consonant before a vowel (de Yann, de Yasmine).
// A name that begins with anything but a letter (an emoji, a digit) keeps "de".
#include <QString>

namespace FrenchElision {

// Whether French elides before `name`.
bool StartsWithVowelSound(const QString &name);

// `text` with "de " and "que " elided before each "{Player1}" and
// "{Player2}" whose name (`player1`, `player2`) begins with a vowel sound.
// The placeholders stay in, to be filled as before.
QString Apply(const QString &text, const QString &player1, const QString &player2);

}  // namespace FrenchElision
