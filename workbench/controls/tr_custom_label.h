#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace vireth::workbench {

// Cut of a label's bevel; bvSpace takes room but draws nothing.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A label whose text can be drawn raised: a light copy shifted up and left, a
// dark copy shifted down and right. It has an outer and an inner bevel with a
// border between them, is opaque unless Transparent, and can blink in a second
// set of colours. A new label is 65 x 17; with AutoSize it fits its text on
// every change that affects the text's size. Colours default to the button
// highlight, button shadow and grey text colours of the application palette.
class TrCustomLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(bool Text3D READ text3D WRITE setText3D)
    Q_PROPERTY(bool RaisedTop READ raisedTop WRITE setRaisedTop)
    Q_PROPERTY(bool RaisedBottom READ raisedBottom WRITE setRaisedBottom)
    Q_PROPERTY(QColor RaisedTopColor READ raisedTopColor WRITE setRaisedTopColor)
    Q_PROPERTY(QColor RaisedBottomColor READ raisedBottomColor WRITE setRaisedBottomColor)
    Q_PROPERTY(int RaisedTopDistance READ raisedTopDistance WRITE setRaisedTopDistance)
    Q_PROPERTY(int RaisedBottomDistance READ raisedBottomDistance WRITE setRaisedBottomDistance)
    Q_PROPERTY(int BevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool BorderTransparent READ borderTransparent WRITE setBorderTransparent)
    Q_PROPERTY(bool Blink READ blink WRITE setBlink)
    Q_PROPERTY(int BlinkSpeed READ blinkSpeed WRITE setBlinkSpeed)
    Q_PROPERTY(QColor BlinkColor READ blinkColor WRITE setBlinkColor)
    Q_PROPERTY(QColor BlinkTopColor READ blinkTopColor WRITE setBlinkTopColor)
    Q_PROPERTY(QColor BlinkBottomColor READ blinkBottomColor WRITE setBlinkBottomColor)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool ShowAccelChar READ showAccelChar WRITE setShowAccelChar)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)

public:
    // The size the label takes with AutoSize for its current width.
    QSize autoSizeFor() const;
    explicit TrCustomLabel(QWidget *parent = nullptr);
    ~TrCustomLabel() override;

    QString caption() const { return FCaption; }
    void setCaption(const QString &caption);
    QColor color() const { return FColor; }
    void setColor(const QColor &color);

    bool text3D() const { return FText3D; }
    void setText3D(bool on);
    bool raisedTop() const { return FRaisedTop; }
    void setRaisedTop(bool on);
    bool raisedBottom() const { return FRaisedBottom; }
    void setRaisedBottom(bool on);
    QColor raisedTopColor() const { return FRaisedTopColor; }
    void setRaisedTopColor(const QColor &color);
    QColor raisedBottomColor() const { return FRaisedBottomColor; }
    void setRaisedBottomColor(const QColor &color);
    int raisedTopDistance() const { return FRaisedTopDistance; }
    void setRaisedTopDistance(int pixels);
    int raisedBottomDistance() const { return FRaisedBottomDistance; }
    void setRaisedBottomDistance(int pixels);

    TBevelCut bevelOuter() const { return FBevelOuter; }
    void setBevelOuter(TBevelCut cut);
    TBevelCut bevelInner() const { return FBevelInner; }
    void setBevelInner(TBevelCut cut);
    int bevelWidth() const { return FBevelWidth; }
    void setBevelWidth(int pixels);
    int borderWidth() const { return FBorderWidth; }
    void setBorderWidth(int pixels);
    bool borderTransparent() const { return FBorderTransparent; }
    void setBorderTransparent(bool on);

    // The blink timer exists exactly while Blink is true; it toggles the
    // blink phase of an enabled label every BlinkSpeed milliseconds.
    bool blink() const { return FBlinkTimer != nullptr; }
    void setBlink(bool on);
    int blinkSpeed() const { return FBlinkSpeed; }
    void setBlinkSpeed(int ms);
    QColor blinkColor() const { return FBlinkColor; }
    void setBlinkColor(const QColor &color);
    QColor blinkTopColor() const { return FBlinkTopColor; }
    void setBlinkTopColor(const QColor &color);
    QColor blinkBottomColor() const { return FBlinkBottomColor; }
    void setBlinkBottomColor(const QColor &color);
    bool blinkPhase() const { return FBlinkPhase; }

    bool autoSize() const { return FAutoSize; }
    void setAutoSize(bool on);
    TAlignment alignment() const { return FAlignment; }
    void setAlignment(TAlignment alignment);
    TTextLayout layout() const { return FLayout; }
    void setLayout(TTextLayout layout);
    bool wordWrap() const { return FWordWrap; }
    void setWordWrap(bool on);
    // With ShowAccelChar "&" marks the accelerator; without it the text is
    // drawn as it stands.
    bool showAccelChar() const { return FShowAccelChar; }
    void setShowAccelChar(bool on);
    // The control focused when the caption's accelerator is pressed.
    QWidget *focusControl() const { return FFocusControl; }
    void setFocusControl(QWidget *control);
    bool transparent() const { return FTransparent; }
    void setTransparent(bool on);

protected:
    // The colour of the text; the font's colour by default.
    virtual QColor textColor() const;
    // The text drawn; the caption by default.
    virtual QString labelText() const;

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct TextCopies;
    TextCopies copies() const;
    int bevelFrame() const;
    int textFlags() const;
    bool rightAligned() const;
    QRect measureText(const QRect &rect) const;
    void paintText(QPainter &painter, const QRect &rect) const;
    QRect paintBevels(QPainter &painter) const;
    QRect textRect(const QRect &inner) const;
    void adjustBounds();
    void changed(bool affectsSize);
    template <typename T>
    void assign(T &field, const T &value, bool affectsSize)
    {
        field = value;
        changed(affectsSize);
    }
    void blinkTick();
    void updateAccelerator();

    QString FCaption;
    QColor FColor;
    bool FText3D = true;
    bool FRaisedTop = true;
    bool FRaisedBottom = true;
    QColor FRaisedTopColor;
    QColor FRaisedBottomColor;
    int FRaisedTopDistance = 1;
    int FRaisedBottomDistance = 1;
    TBevelCut FBevelOuter = bvNone;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    bool FBorderTransparent = false;
    QTimer *FBlinkTimer = nullptr;
    int FBlinkSpeed = 500;
    bool FBlinkPhase = false;
    QColor FBlinkColor;
    QColor FBlinkTopColor;
    QColor FBlinkBottomColor;
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    QPointer<QWidget> FFocusControl;
    int FAcceleratorId = 0;
    bool FTransparent = false;
};

} // namespace vireth::workbench
