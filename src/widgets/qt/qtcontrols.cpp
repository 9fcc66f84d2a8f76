#include "widgets/qt/qtcontrols.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWheelEvent>

#include "widgets/controls.h"

namespace zk {

namespace {

// The application's style with the design's slider thumb.
class TTrackBarStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_SliderLength) return TTrackBar::ThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// One style for every slider; the application owns it, so it outlives the windows.
QStyle* TrackBarStyle() {
  static QPointer<TTrackBarStyle> style;
  if (!style) {
    style = new TTrackBarStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

TQtSpinEdit::TQtSpinEdit(TCSpinEdit& model, QWidget* parent) : QSpinBox(parent), model_(model) {
  lineEdit()->setReadOnly(true);
  setKeyboardTracking(false);
}

void TQtSpinEdit::stepBy(int steps) {
  // Qt's own step would bypass the model; the model's change comes back through its peer.
  model_.UserStep(steps > 0 ? 1 : -1);
}

void TQtSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    event->ignore();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void TQtSpinEdit::wheelEvent(QWheelEvent* event) {
  event->ignore();
}

TQtTrackBar::TQtTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setSingleStep(1);
  setPageStep(1);
  setTickInterval(1);
  setStyle(TrackBarStyle());
}

TQtGroupBox::TQtGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void TQtGroupBox::SetCaptionStyle(bool bold, int pixelSize, const QColor& colour) {
  bold_ = bold;
  pixelSize_ = pixelSize;
  colour_ = colour;
  update();
}

QFont TQtGroupBox::CaptionFont() const {
  QFont caption = font();
  caption.setBold(bold_);
  if (pixelSize_ > 0) caption.setPixelSize(pixelSize_);
  return caption;
}

QRect TQtGroupBox::CaptionRect() const {
  const QFontMetrics metrics(CaptionFont());
  return QRect(8, 0, metrics.horizontalAdvance(title()), metrics.height());
}

int TQtGroupBox::FrameTop() const {
  return CaptionRect().center().y();
}

void TQtGroupBox::paintEvent(QPaintEvent*) {
  // Painted by hand rather than by the style: the styles put the title above the frame, which
  // would cut through the first row of controls.
  QPainter painter(this);
  const QRect caption = CaptionRect();
  painter.save();
  painter.setClipRegion(QRegion(rect()) - caption);
  // An etched line: dark, with a light one just inside it.
  const QRect frame(0, FrameTop(), width() - 1, height() - FrameTop() - 1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.restore();
  painter.setFont(CaptionFont());
  const QColor text = colour_.isValid() ? colour_ : palette().color(QPalette::WindowText);
  painter.setPen(isEnabled() ? text : palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

TQtPaintBox::TQtPaintBox(TPaintBox& model, QWidget* parent) : QWidget(parent), model_(model) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

QColor Colour(std::uint32_t rgb) {
  return QColor(QRgb(0xFF000000u | rgb));
}

// The drawing's primitives on a QPainter; Qt scales them with the window.
class TQtDrawingPainter : public IDrawingPainter {
 public:
  TQtDrawingPainter(QWidget& box) : box_(box), painter_(&box) {
    painter_.setRenderHint(QPainter::Antialiasing);
  }
  void Ground(std::uint32_t colour) override { painter_.fillRect(box_.rect(), Colour(colour)); }
  void Dot(const TDrawDot& dot) override {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Colour(dot.Colour));
    painter_.drawEllipse(QPointF(dot.Centre.X, dot.Centre.Y), dot.Radius, dot.Radius);
  }
  void Line(const TDrawLine& line) override {
    painter_.setPen(QPen(Colour(line.Colour), line.Width, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(QPointF(line.From.X, line.From.Y), QPointF(line.To.X, line.To.Y));
  }
  void Text(const TDrawText& text) override {
    QFont font = box_.font();
    font.setBold(text.Bold);
    if (text.PixelSize > 0) font.setPixelSize(text.PixelSize);
    painter_.setFont(font);
    painter_.setPen(Colour(text.Colour));
    // The drawing places a text by its box's top; Qt by its baseline.
    painter_.drawText(QPointF(text.Place.X, text.Place.Y + QFontMetricsF(font).ascent()),
                      QString::fromStdString(text.Text));
  }

 private:
  QWidget& box_;
  QPainter painter_;
};

}  // namespace

void TQtPaintBox::paintEvent(QPaintEvent*) {
  TQtDrawingPainter painter(*this);
  PaintDrawing(model_.Drawing(), painter);
}

}  // namespace zk
