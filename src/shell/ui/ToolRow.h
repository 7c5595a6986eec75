#pragma once

class QComboBox;
class QLabel;
class QToolBar;
class QToolButton;
class QWidget;
class ImageList;
class WholeNumberSpinEdit;

// The main window's tool row, left to right, each control with its design name as objectName.
struct ToolRow {
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton13 = nullptr; // the chosen drill again
    QLabel* Image4 = nullptr;
    WholeNumberSpinEdit* RxSpinEdit1 = nullptr; // range
    QLabel* Image3 = nullptr;
    WholeNumberSpinEdit* RxSpinEdit2 = nullptr; // task count
    QToolButton* ToolButton5 = nullptr;         // time limit
    WholeNumberSpinEdit* RxSpinEdit3 = nullptr; // seconds
    QLabel* Image2 = nullptr;
    QComboBox* ComboBox1 = nullptr;      // players
    QToolButton* SpeedButton1 = nullptr; // stress
    QToolButton* ToolButton7 = nullptr;  // enter name
    QToolButton* ToolButton20 = nullptr; // results table
    QToolButton* ToolButton17 = nullptr; // training record
    QToolButton* ToolButton16 = nullptr; // network settings
    QToolButton* ToolButton15 = nullptr; // lock
    QToolButton* ToolButton22 = nullptr; // no results table
    QToolButton* ToolButton9 = nullptr;  // sound
    QToolButton* ToolButton12 = nullptr; // help

    static ToolRow build(QWidget* owner, const ImageList& images);
};
