// The catalogue decoder: the generic decoder (_decodeJsArray, then RuzarMateri::fromMap per object) and
// the repository's fast decoder must read every text alike, and fail only with the program's own errors.

#include "catalogue/ruzar_models.h"
#include "catalogue/ruzar_repository.h"
#include "fuzz_support.h"
#include "platform/errors.h"

#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// What decodeAllMateri promises, built from the generic decoder: the objects of phases A, B and C
// (letters compared upper-cased), phase by phase, each phase in catalogue order.
std::optional<QList<RuzarMateri>> expectedEntries(const QVariantList &items)
{
    QList<RuzarMateri> byPhase[3];
    for (const QVariant &item : items) {
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        RuzarMateri entry;
        try {
            entry = RuzarMateri::fromMap(item.toMap());
        } catch (const TypeError &) {
            return std::nullopt;
        }
        const QString letter = entry.phaseLetter.toUpper();
        const int phase = letter == u"A" ? 0 : letter == u"B" ? 1 : letter == u"C" ? 2 : -1;
        if (phase >= 0)
            byPhase[phase].append(entry);
    }
    return byPhase[0] + byPhase[1] + byPhase[2];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    std::optional<QVariantList> items;
    try {
        items = RuzarRepository::_decodeJsArray(text);
    } catch (const FormatError &) {
    } catch (const JsonError &) {
    }

    std::optional<QList<RuzarMateri>> fast;
    bool fastFailedOnEntry = false;
    try {
        fast = RuzarRepository::decodeAllMateri(text);
    } catch (const FormatError &) {
    } catch (const JsonError &) {
    } catch (const TypeError &) {
        fastFailedOnEntry = true;
    }

    if (!items) {
        fuzz::check(!fast && !fastFailedOnEntry, "the fast decoder read a text the generic decoder refuses");
        return 0;
    }
    const std::optional<QList<RuzarMateri>> expected = expectedEntries(*items);
    if (!expected) {
        fuzz::check(fastFailedOnEntry, "the fast decoder accepted an entry that fromMap refuses");
        return 0;
    }
    fuzz::check(fast.has_value(), "the fast decoder refused a catalogue the generic decoder reads");
    fuzz::check(*fast == *expected, "the two decoders give different entries");
    return 0;
}
