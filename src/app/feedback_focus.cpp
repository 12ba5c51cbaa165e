#include "feedback_focus.h"

#include "app_services.h"
#include "platform/errors.h"
#include "platform/preferences.h"
#include "store_notice.h"

using namespace Qt::Literals::StringLiterals;

bool FeedbackFocus::on()
{
    const Preferences *preferences = Preferences::shared();
    if (!preferences)
        return false;
    try {
        return preferences->getBool(kKey).value_or(false);
    } catch (const TypeError &error) {
        // A value of another type counts as none, and is replaced at the next change.
        preferences->reportWrongType(kKey, error.message());
        return false;
    }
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
    return u"window.numbaraFocusFeedback = "_s + (on ? u"true"_s : u"false"_s) + u';';
}
