#ifndef PANELLISTS_H
#define PANELLISTS_H

#include <QRect>
#include <QString>
#include <QVector>

// Screen sizes a board offers in its firmware and screen-UI lists.
enum class ScreenSet { One, Three, Four };

// Board groups that share one expansion-module list.
enum class ModuleSet { R, M, MLite, MPro, MProX };

// Which side button opened a screen list; decides the arrow's row.
enum class ScreenListKind { Firmware, ScreenUi };

// One of the panel's 25 lists: the arrow and, for positions 1 to 8, whether the
// position is shown (full rectangle) and its caption. A hidden position always
// has an empty caption; a shown one may have an empty caption too.
struct PanelList
{
    // What a click on a position means: a board, a language, or the number
    // of the position, which the main window reads by the open list.
    enum class Kind { boards, languages, numbers };

    Kind kind = Kind::numbers;
    QRect arrow;
    QVector<bool> shown;   // 8 entries
    QVector<QString> texts; // 8 entries
};

namespace PanelLists {

constexpr int positionCount = 8;

// Rectangle of position 1 … 8 inside the panel when shown.
QRect positionRect(int position);

PanelList boardList();
PanelList languageList();
PanelList screenList(ScreenSet set, ScreenListKind kind, bool english);
PanelList moduleList(ModuleSet set, bool english);

} // namespace PanelLists

#endif // PANELLISTS_H
