/*
 * Holds the state of one category tile and turns taps into selection changes. Init() gives it a
 * category and takes the starting selection from LevelManager; QML bindings then follow the change
 * signals. A tap either opens the manager's warning or flips the selection, fades the cover and
 * has the manager save.
 */
#include "LevelElement.h"
#include "CategoryInk.h"
#include "LevelManager.h"
#include "PanelGroup.h"
#include "Platform.h"
#include "Ui.h"

namespace {
constexpr double CoverSeconds = 0.1;
}

LevelElement::LevelElement(QQuickItem *parent) : ScreenComponent(parent) {}

QString LevelElement::categoryName() const
{
    return Cat ? Cat->name : QString();
}

QString LevelElement::categoryDescription() const
{
    return Cat ? Cat->description : QString();
}

QColor LevelElement::categoryColor() const
{
    return Cat ? Cat->color.toQColor() : QColor(Qt::transparent);
}

QUrl LevelElement::categoryPicture() const
{
    return Cat && !Cat->sprite.isNull() ? QUrl(Cat->sprite.source) : QUrl();
}

QString LevelElement::accessibleLabel() const
{
    if (!Cat)
        return {};
    // The translated form takes the name as its argument; if there is no such term, the bare name
    // is used.
    auto &loc = Platform::current().localisation();
    const QString form = loc.term(m_isSelect ? QStringLiteral("Level/tile selected") : QStringLiteral("Level/tile not selected"));
    return form.isEmpty() ? Cat->name : form.arg(Cat->name);
}

// This setter and the two below each choose the ink again, so QML may assign the three colours in
// any order. An unchanged colour returns early and sends no signal.
void LevelElement::setLightInk(const QColor &colour)
{
    if (colour == m_lightInk)
        return;
    m_lightInk = colour;
    chooseInk();
}

void LevelElement::setDarkInk(const QColor &colour)
{
    if (colour == m_darkInk)
        return;
    m_darkInk = colour;
    chooseInk();
}

void LevelElement::setBaseColor(const QColor &colour)
{
    if (colour == m_baseColor)
        return;
    m_baseColor = colour;
    chooseInk();
}

void LevelElement::chooseInk()
{
    // Before Init the tile shows the base colour, under the light ink.
    const auto choice = categoryink::choose(Cat ? categoryColor() : m_baseColor, m_baseColor, m_lightInk, m_darkInk);
    m_ink = choice.ink;
    m_shade = choice.shade;
    emit inkChanged();
}

void LevelElement::setSelect(bool select)
{
    m_isSelect = select;
    emit selectionChanged();
}

void LevelElement::tweenCover()
{
    // The cover is opaque on an unselected tile and fades out on a selected one. It reads
    // m_isSelect, so the flag must be set before this is called.
    if (notSelectedGroup)
        Platform::current().tweens().opacity(notSelectedGroup, m_isSelect ? 0.0 : 1.0, CoverSeconds);
}

void LevelElement::Init(const CategoryPtr &cat)
{
    if (!cat)
        return;
    m_isSelect = IsInSelectedList(cat);
    tweenCover();
    // The picture, name, description and colours follow Cat through bindings.
    Cat = cat;
    emit categoryChanged();
    chooseInk();
    // A tile is set up once, but a second Init must not leave two handlers.
    ui::removeAllClicks(selectedArea);
    QPointer<LevelElement> self(this);
    // The handler may outlive the tile, so it holds a guarded pointer and does nothing once the
    // tile is gone or no longer live.
    ui::onClick(selectedArea, [self] {
        if (self && self->isLive())
            self->ClickOnCat();
    });
    // Sent after Cat is set, because accessibleLabel is notified by this signal and contains the
    // category's name.
    emit selectionChanged();
}

void LevelElement::ClickOnCat()
{
    auto *manager = LevelManager::Instance.data();
    if (!manager || !Cat)
        return;
    // While the warning applies, the tap leaves the selection as it is and nothing is saved.
    if (manager->WarningApplies(this)) {
        manager->ShowWarning(this);
        return;
    }
    setSelect(!m_isSelect);
    tweenCover();
    manager->SaveLevelSelected();
}

// Sets the state without asking WarningApplies(), unlike a tap, and saves even if the state was
// already the same.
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
