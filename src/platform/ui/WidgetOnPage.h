#pragma once

class QPaintDevice;
class QWidget;

// A window's picture on paper: the widget and its children drawn onto a page, scaled to fit it and
// keeping their proportions. Drawn, not copied as pixels, so that lines and letters stay sharp.
namespace WidgetOnPage {

// False when painting on the page could not begin (the printer could not be started).
bool draw(QWidget& area, QPaintDevice& page);

} // namespace WidgetOnPage
