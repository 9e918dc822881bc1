/*
 * Answers the line editor's questions from the arguments alone, without touching a list or field.
 * No state is kept, so the calls need no order. Number cells are read through Val1Codec::number,
 * and an empty optional means that no choice, word or row applies.
 */
#include "script/edit/LineEditorRules.h"

#include "script/TextNumber.h"
#include "script/edit/Val1Codec.h"

#include <algorithm>

namespace script::edit {

namespace {

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

bool LineEditorRules::endsEntry(const QString& key)
{
    return key == QChar(13) || key == QChar(9);
}

bool LineEditorRules::framesScript(const QString& command)
{
    return same(command, "Start_of_script") || same(command, "End_of_script");
}

bool LineEditorRules::runsBinaryScript(const QString& command)
{
    return same(command, "Execute_Binary_script");
}

int LineEditorRules::whole(const QString& cell)
{
    return TextNumber::truncated(Val1Codec::number(cell));
}

std::optional<int> LineEditorRules::breakChoice(const QString& breakCell)
{
    if (same(breakCell, "OFF"))
        return 1;
    if (same(breakCell, "ON"))
        return 2;
    return std::nullopt;
}

std::optional<QString> LineEditorRules::breakWord(int popupRow)
{
    if (popupRow == 0 || popupRow == 1)
        return QStringLiteral("OFF");
    if (popupRow == 2)
        return QStringLiteral("ON");
    return std::nullopt;
}

bool LineEditorRules::jumpsToPartner(const QString& command, const QString& val1, const QString& group)
{
    if (framesScript(command))
        return true;
    if (!same(group, "PLAY_panel_and_Push_0"))
        return false;
    const double code = Val1Codec::number(val1);
    return code >= 76 && code <= 96;
}

int LineEditorRules::partnerLabel(int label)
{
    // Pairs start on an even label: 6 gives 7, and 7 gives 6.
    return label % 2 == 0 ? label + 1 : label - 1;
}

std::optional<int> LineEditorRules::stepTarget(int selected, int count, int delta)
{
    if (delta < 0) {
        if (selected <= 0 || count <= 0)
            return std::nullopt;
        // With 5 rows, 3 goes to 2, while a selection left at 9 gives min(8, 4) = 4.
        return std::min(selected - 1, count - 1);
    }
    // This also stops an empty list with nothing selected, since -1 >= 0 - 1.
    if (selected >= count - 1)
        return std::nullopt;
    // With rows present and nothing selected (-1), down lands on row 0.
    return std::max(selected + 1, 0);
}

bool LineEditorRules::acceptsLabelName(const QString& name)
{
    return !name.contains(QLatin1Char(','));
}

} // namespace script::edit
