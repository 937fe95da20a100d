#pragma once

#include "game/CardLayout.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"

#include <array>
#include <cstddef>

class QPushButton;
class QWidget;

// The recall screen's layout, shared by its pages: it fits a screen of 1024 x 768 at a scale of
// 1.5 with a window manager's frame: the card and its panel, the row that steps through the games
// under them, and the row of the views and Done. In twips; a page's places are within the page.
namespace RecallLayout {

constexpr int Width = 8100;
constexpr int Height = 5760;
constexpr int PageTop = 384;
using CardLayout::TileSize;
constexpr int CardLeft = 156;
constexpr int CardTop = 24;
constexpr int CardBottom = CardTop + CardLayout::rowTop(8);
constexpr int PanelLeft = CardLeft + 10 * TileSize + 108;
constexpr int PanelWidth = Width - CardLeft - PanelLeft;
// The board of the draws is narrower than the card, for the room its panel's texts take.
constexpr int BoardColumnWidth = 432;
constexpr int BoardRowHeight = 540;
constexpr int BoardPanelLeft = CardLeft + 10 * BoardColumnWidth + 108;
constexpr int BoardPanelWidth = Width - CardLeft - BoardPanelLeft;
constexpr int ButtonHeight = 360;
constexpr int NavigationTop = CardBottom + 84;
constexpr int PageHeight = NavigationTop + ButtonHeight;
constexpr int BottomTop = PageTop + PageHeight + 96;
static_assert(BottomTop + ButtonHeight + 96 == Height);

inline const Controls::TextLook Heading{9, Palette::Yellow, true};
inline const Controls::TextLook Figure{9, Palette::LightGrey, true};

// Where each page lies on the screen, under the title.
void placePage(QWidget* page);

// A button of a choice, of the views or of the spans: the one chosen stays pressed in, gold. The
// buttons of a choice are in no button group: a group keeps Tab to its chosen button alone.
QPushButton* choiceButton(QWidget* parent, const QString& caption, int left, int top, int width);

// The chosen button of a choice pressed in, every other one out: a click on the chosen one, which
// lets it out, keeps it chosen.
void choose(const std::array<QPushButton*, 3>& choices, std::size_t chosen);

}  // namespace RecallLayout
