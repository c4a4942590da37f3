#include "LevelElement.h"
#include "LevelManager.h"
#include "PanelGroup.h"
#include "Platform.h"
#include "Ui.h"

#include <QVariant>

namespace {
constexpr double CoverSeconds = 0.1;
}

LevelElement::LevelElement(QQuickItem *parent) : ScreenComponent(parent) {}

QString LevelElement::accessibleLabel() const
{
    if (!Cat)
        return {};
    auto &loc = Platform::current().localisation();
    const QString form = loc.term(m_isSelect ? QStringLiteral("Level/tile selected") : QStringLiteral("Level/tile not selected"));
    return form.isEmpty() ? Cat->name : form.arg(Cat->name);
}

void LevelElement::setSelect(bool select)
{
    m_isSelect = select;
    emit selectionChanged();
}

void LevelElement::tweenCover()
{
    if (notSelectedGroup)
        Platform::current().tweens().opacity(notSelectedGroup, m_isSelect ? 0.0 : 1.0, CoverSeconds);
}

void LevelElement::Init(const CategoryPtr &cat)
{
    if (!cat)
        return;
    m_isSelect = IsInSelectedList(cat);
    tweenCover();
    Cat = cat;
    if (icon)
        icon->setProperty("source", cat->sprite.source);
    if (title)
        title->setProperty("text", cat->name);
    if (description)
        description->setProperty("text", cat->description);
    const QColor colour = cat->color.toQColor();
    if (bg)
        bg->setProperty("color", colour);
    if (gradient)
        gradient->setProperty("secondColor", colour);
    // A tile is set up once, but a second Init must not leave two handlers.
    ui::removeAllClicks(selectedArea);
    QPointer<LevelElement> self(this);
    ui::onClick(selectedArea, [self] {
        if (self && self->isLive())
            self->ClickOnCat();
    });
    emit selectionChanged();
}

void LevelElement::ClickOnCat()
{
    auto *manager = LevelManager::Instance.data();
    if (!manager || !Cat)
        return;
    if (manager->WarningApplies(this)) {
        manager->ShowWarning(this);
        return;
    }
    setSelect(!m_isSelect);
    tweenCover();
    manager->SaveLevelSelected();
}

void LevelElement::ForceSelect(bool select)
{
    setSelect(select);
    tweenCover();
    if (auto *manager = LevelManager::Instance.data())
        manager->SaveLevelSelected();
}

bool LevelElement::IsInSelectedList(const CategoryPtr &cat)
{
    auto *manager = LevelManager::Instance.data();
    return cat && manager && manager->listPreselected.contains(cat->old_id);
}
