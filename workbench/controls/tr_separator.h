#pragma once

#include "exception.h"

#include <QWidget>

namespace vireth::workbench {

// The side of its parent a control keeps to; it decides a separator's
// orientation (top and bottom: a horizontal line; left and right: vertical).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TrSeparatorStyle { rspSeparator, rspDivider };
// The platform bevel's own shape and style, painted with UseShape.
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A divider style asked of a separator that is not aligned to a side.
VIRETH_DECLARE_EXCEPTION(ESeparatorError, Exception);

// A spacer (rspSeparator) or an etched divider line (rspDivider) across the
// middle of the control; 8 pixels wide and aligned left by default. A divider
// whose alignment becomes alNone or alClient draws no line.
class TrSeparator : public QWidget {
    Q_OBJECT
public:
    explicit TrSeparator(QWidget *parent = nullptr);

    TAlign align() const { return FAlign; }
    void setAlign(TAlign align);
    TrSeparatorStyle separatorStyle() const { return FSeparatorStyle; }
    // Raises ESeparatorError "Для установки rspDivider свойство Align не
    // может быть alNone или alClient." for a divider without a side.
    void setSeparatorStyle(TrSeparatorStyle style);
    bool useShape() const { return FUseShape; }
    void setUseShape(bool on);
    TBevelShape bevelShape() const { return FShape; }
    void setBevelShape(TBevelShape shape);
    TBevelStyle bevelStyle() const { return FStyle; }
    void setBevelStyle(TBevelStyle style);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasSide() const;
    void updateSizePolicy();

    TAlign FAlign = alLeft;
    TrSeparatorStyle FSeparatorStyle = rspSeparator;
    bool FUseShape = false;
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

} // namespace vireth::workbench
