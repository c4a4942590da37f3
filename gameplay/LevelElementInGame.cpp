#include "LevelElementInGame.h"
#include "GameplayManager.h"
#include "Platform.h"
#include "Ui.h"

#include <QUrl>

LevelElementInGame::LevelElementInGame(QQuickItem *parent) : ScreenComponent(parent) {}

void LevelElementInGame::Init(const CategoryPtr &cat)
{
    Category = cat;
    emit categoryChanged();
    if (!cat)
        return;
    if (LevelName)
        LevelName->setProperty("text", cat->name);
    if (Icon)
        Icon->setProperty("source", QUrl(cat->sprite.source));
    if (background)
        background->setProperty("color", cat->color.toQColor());
    ui::onClick(btnArea, [this] { SelectCatInGame(); });
    if (cat->old_id == 6 && Icon)
        Icon->setY(Icon->y() + Platform::current().metrics().px(OutdoorIconDrop));
    setRotation(-TiltDegrees);
}

void LevelElementInGame::setIsCurrentCat(bool on)
{
    if (IsCurrentCat == on)
        return;
    IsCurrentCat = on;
    emit isCurrentCatChanged();
}

void LevelElementInGame::SetTransparency()
{
    if (highLight)
        highLight->setVisible(IsCurrentCat);
    if (thisGroup)
        thisGroup->setOpacity(IsCurrentCat ? 1.0 : 0.75);
    if (grayBlock)
        grayBlock->setOpacity(IsCurrentCat ? 0.0 : 1.0);
}

void LevelElementInGame::SelectCatInGame()
{
    if (GameplayManager::Instance)
        GameplayManager::Instance->SelectCatInGame(Category);
}
