#pragma once
// The state that outlives screens: the installed content, the players, the
// categories of the game, the players of the turn, device facts and the
// constants that identify the app. Static members only; the lists and records
// are shared, so a setter stores the given reference and copies nothing.
// "Absent" is a null pointer (or a null QString).
#include "Avatar.h"
#include "Category.h"
#include "Partners.h"
#include "Player.h"
#include "UserInfo.h"

#include <QList>
#include <QString>
#include <memory>

using PlayerListPtr = std::shared_ptr<QList<PlayerPtr>>;
using CategoryListPtr = std::shared_ptr<QList<CategoryPtr>>;
using AvatarListPtr = std::shared_ptr<QList<AvatarPtr>>;

// The held values of GameData, with their initial values.
struct GameDataState {
    PlayerListPtr PlayerList;
    bool Soft = false;
    bool AppHasBeenOpened = false;
    CategoryListPtr levels;
    CategoryListPtr selectedCategories;
    UserInfoPtr user_info;
    QString NotificationId = QStringLiteral("");
    QString WriterId;
    int TotalQuestion = 0;
    PlayerPtr CurrentPlayer;
    PlayerPtr SecondPlayer;
    AvatarListPtr AvatarList;
    bool IsTablet = false;
    bool ContentFromBackup = false;
    Partners partners;
};

class GameData {
public:
    GameData() = delete;

    static inline const QString PlayerListFile = QStringLiteral("/PlayersDrisk.json");
    static inline const QString SessionListKey = QStringLiteral("SessionListDate");
    // Who is with whom, beside the player-list file (whose form stays as it is).
    static inline const QString PartnersKey = QStringLiteral("PlayerPartners");

    static PlayerListPtr PlayerList() { return s.PlayerList; }
    static void setPlayerList(PlayerListPtr v) { s.PlayerList = std::move(v); }

    static QString AppName() { return QStringLiteral("Velmo"); }
    static QString AppVersion() { return QStringLiteral(VELMO_VERSION); }
    // The app's page in the app store, from the settings ("" without a platform).
    static QString GetAppUrl();

    static bool Soft() { return s.Soft; }
    static void setSoft(bool v) { s.Soft = v; }

    static bool AppHasBeenOpened() { return s.AppHasBeenOpened; }
    static void setAppHasBeenOpened(bool v) { s.AppHasBeenOpened = v; }

    static CategoryListPtr levels() { return s.levels; }
    static void setLevels(CategoryListPtr v) { s.levels = std::move(v); }

    static CategoryListPtr selectedCategories() { return s.selectedCategories; }
    static void setSelectedCategories(CategoryListPtr v) { s.selectedCategories = std::move(v); }

    // The raw stored list of start times, "" when there is none.
    static QString SessionsList();

    static UserInfoPtr user_info() { return s.user_info; }
    static void setUser_info(UserInfoPtr v) { s.user_info = std::move(v); }

    static QString NotificationId() { return s.NotificationId; }
    static void setNotificationId(const QString &v) { s.NotificationId = v; }

    static QString WriterId() { return s.WriterId; }
    static void setWriterId(const QString &v) { s.WriterId = v; }

    static int TotalQuestion() { return s.TotalQuestion; }
    static void setTotalQuestion(int v) { s.TotalQuestion = v; }

    static PlayerPtr CurrentPlayer() { return s.CurrentPlayer; }
    static void setCurrentPlayer(PlayerPtr v) { s.CurrentPlayer = std::move(v); }

    static PlayerPtr SecondPlayer() { return s.SecondPlayer; }
    static void setSecondPlayer(PlayerPtr v) { s.SecondPlayer = std::move(v); }

    static AvatarListPtr AvatarList() { return s.AvatarList; }
    static void setAvatarList(AvatarListPtr v) { s.AvatarList = std::move(v); }

    static bool IsTablet() { return s.IsTablet; }
    static void setIsTablet(bool v) { s.IsTablet = v; }

    // Where `levels` came from: true when the loader found no content server
    // and installed the backup of an earlier start (the game plays offline).
    static bool ContentFromBackup() { return s.ContentFromBackup; }
    static void setContentFromBackup(bool v) { s.ContentFromBackup = v; }

    // The player marked as `player`'s partner on the player list, or null
    // (nobody marked, or a player that is not listed). Both ways: when Sam is
    // Alex's partner, Alex is Sam's.
    static PlayerPtr PartnerOf(const PlayerPtr &player);
    // Marks the two players as partners (a null `partner`: `player` has
    // none); whoever either was with before has no partner any more. Kept in
    // memory; SavePlayers stores it.
    static void SetPartner(const PlayerPtr &player, const PlayerPtr &partner);

    // Appends this start ("yyyy-MM-dd HH:mm:ss", local time) to the stored
    // list of start times; a stored list that does not read starts afresh.
    static void NewSessionStarting();
    // Writes PlayerList to the player-list file, replacing it, and the
    // partners among its players under PartnersKey (a couple whose player is
    // no longer listed is gone; no couples, no key). False when the file
    // could not be written (the old file and partners stay) or PlayerList is absent
    // (nothing is written, so an unloaded list never wipes the saved players).
    static bool SavePlayers();
    // PlayerList becomes the list in the player-list file, or an empty list
    // when the file is missing, unreadable, empty or does not parse; elements
    // that are no player objects are left out. The file is never touched here:
    // one that did not read whole is logged and kept aside by the next save.
    // The partners are read again for the players read.
    static void LoadPlayerList();

    // Every property back to its initial value.
    static void resetForTests();

private:
    static inline GameDataState s;
};
