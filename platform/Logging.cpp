/*
 * Defines the categories the header declares; logging rules can switch them by their shared
 * "velmo." prefix.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcScreens, "velmo.screens")
Q_LOGGING_CATEGORY(lcWeb, "velmo.web")
Q_LOGGING_CATEGORY(lcStore, "velmo.store")
Q_LOGGING_CATEGORY(lcPush, "velmo.push")
Q_LOGGING_CATEGORY(lcBrowser, "velmo.browser")
Q_LOGGING_CATEGORY(lcGame, "velmo.game")
Q_LOGGING_CATEGORY(lcSound, "velmo.sound")
