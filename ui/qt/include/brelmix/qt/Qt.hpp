#pragma once
// The library's windows on Qt 6 Widgets: the progress window, the message window, the
// colour palette, the photo viewer, the chart window (Qt Charts), message boxes and the
// clipboard.
//
//   QApplication app(argc, argv);
//   brelmix::qt::install();          // for this thread
//   ... use the library; hand control to app.exec() or DoEvents() while windows show ...
//   brelmix::qt::saveWindowPng(u"FrmBar", u"bar.png");
#include <QString>
#include <functional>
#include <memory>

#include "brelmix/Documents.hpp"
#include "brelmix/MessageBox.hpp"

#include "brelmix/String.hpp"

class QWidget;

namespace brelmix::qt {

// Installs the Qt displays, message box, clipboard, pending events (DoEvents runs Qt's
// pending events) and PDF document writer for the calling thread, which must be the
// QApplication's thread.
void install();
// Restores the library's defaults for the calling thread.
void uninstall();

// A message box on Qt (the one install() puts in force), for a host that combines it with
// boxes of its own.
std::shared_ptr<MessageBox> newMessageBox();

// A writer of documents as PDF files (clDocumento.Guardar) with Qt Print Support: A4
// pages, vector text, tables and charts; needs a QApplication (offscreen will do).
std::shared_ptr<DocumentWriter> newPdfWriter();

// The window of that name now loaded ("FrmBar", "FrmMsg", "FrmPal", "FrmFfo", "FrmGra", or
// "MsgBox" for a message box being shown), nullptr when there is none.
QWidget* findWindow(StringView name);
// Writes a picture of the widget as it looks now to a PNG file; false when it cannot.
bool saveWidgetPng(QWidget& widget, const QString& path);
// The same for the window of that name; false when there is none.
bool saveWindowPng(StringView name, StringView path);

// Where the chart window prints on this thread: a PDF file written at that path, or, for
// "", the system's default printer unless the environment variable BRELMIX_PRINT_PDF
// names a PDF file (for unattended runs).
void setPrintFile(StringView pdfPath);
// Called on this thread with the absolute path of each PDF file the chart window has
// printed to; an empty function removes the hook.
using PrintedHook = std::function<void(const QString& pdfPath)>;
void setPrintedHook(PrintedHook hook);

// Called on this thread once a modal window (the palette, a message box, the chart window
// shown modally) is up and waiting for the user, with that window: a host running
// unattended can take its picture and close it. An empty function removes the hook.
using ModalHook = std::function<void(QWidget& window)>;
void setModalHook(ModalHook hook);

}  // namespace brelmix::qt
