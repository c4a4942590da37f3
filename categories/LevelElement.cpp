#include "LevelElement.h"
#include "Platform.h"

QString LevelElement::accessibleLabel() const
{
    if (!Cat)
        return {};
    const QString form = Platform::current().localisation().term(
        isSelect ? QStringLiteral("Level/tile selected") : QStringLiteral("Level/tile not selected"));
    return form.isEmpty() ? Cat->name : form.arg(Cat->name);
}

QUrl LevelElement::picture() const
{
    return Cat && !Cat->sprite.isNull() ? QUrl(Cat->sprite.source) : QUrl();
}
