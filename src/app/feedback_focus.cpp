/*
 * Keeps one yes-or-no preference and writes it as script for a page. A change through setOn is
 * compared with the kept value, stored, then signalled.
 */
#include "feedback_focus.h"

#include "app_services.h"
#include "platform/preferences.h"
#include "store_notice.h"

using namespace Qt::Literals::StringLiterals;

bool FeedbackFocus::on()
{
    // Without a preferences object the choice reads as false, and storing it fails.
    const Preferences *preferences = Preferences::shared();
    return preferences && preferences->getFlag(kKey, false);
}

bool FeedbackFocus::store(bool on)
{
    Preferences *preferences = Preferences::shared();
    return preferences && preferences->setBool(kKey, on);
}

void FeedbackFocus::setOn(bool value)
{
    if (value == on())
        return;
    if (!store(value)) {
        AppServices::storeNotice().reportNotSaved();
        emit onChanged(); // the switch shows the kept choice again
        return;
    }
    emit onChanged();
}

QString FeedbackFocus::pageScript(bool on)
{
    // For true this gives "window.numbaraFocusFeedback = true;".
    return u"window.numbaraFocusFeedback = "_s + (on ? u"true"_s : u"false"_s) + u';';
}
