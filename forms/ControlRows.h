#pragma once

#include "forms/Twips.h"

#include <QColor>
#include <vector>

namespace quenlor {

// A form's layout is written as file-top tables of these rows, one kind of row per kind of
// control. Names, texts and captions are in UTF-8; places and sizes in twips.

// The window itself: its name, its caption, its client area's size and its background.
struct FormRow {
    const char* name;
    const char* caption;
    TwipsSize clientSize;
    QColor background;
};

struct LabelRow {
    const char* name;
    TwipsRect place;
    const char* text;
};

// A label for a computed result; it starts empty.
struct ResultLabelRow {
    const char* name;
    TwipsRect place;
};

// A straight line between two points.
struct LineRow {
    const char* name;
    TwipsPoint from;
    TwipsPoint to;
};

struct TextBoxRow {
    const char* name;
    TwipsRect place;
};

struct ListRow {
    const char* name;
    TwipsRect place;
    std::vector<const char*> entries;
};

struct ButtonRow {
    const char* name;
    TwipsRect place;
    const char* caption;
};

// A picture compiled into the program: its Qt resource path.
struct PictureRow {
    const char* name;
    TwipsRect place;
    const char* resource;
};

// The menu bar's one menu.
struct MenuRow {
    const char* name;
    const char* title;
};

struct MenuItemRow {
    const char* name;
    const char* caption;
};

} // namespace quenlor
