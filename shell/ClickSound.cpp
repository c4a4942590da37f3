/*
 * Once QML has set the properties, each control's clicked() is connected by name at run time; a
 * null control or one without that signal is logged and skipped.
 */
#include "ClickSound.h"
#include "Logging.h"

void ClickSound::componentComplete()
{
    for (QObject *control : std::as_const(controls)) {
        if (!control || !connect(control, SIGNAL(clicked()), this, SLOT(pressed())))
            qCWarning(lcSound) << "a click sound was given a control without clicked():" << control;
    }
}

void ClickSound::pressed()
{
    if (source)
        source->play();
}
