/*
 * Prepares the run's process-wide seams and then the host's start-up object. installSeams sets
 * regional settings from --locale, picks a message box (scripted answers first, else the window
 * box), and wraps it in a recorder when --record-boxes is given. startHost then binds a clToolIni
 * into the session and passes any --param pairs to its Inicializar as one Dictionary.
 */
#include "host.hpp"

#include <fstream>
#include <iostream>
#include <memory>

#include "answers.hpp"
#include "box_record.hpp"
#include "brelmix/Automation.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/RegionalSettings.hpp"

namespace brelmix::cli {

void installSeams(const Options& options, std::shared_ptr<MessageBox> windowBox) {
  switch (options.locale) {
    case Options::Locale::Point: platform::setRegional(RegionalSettings::pointLocale()); break;
    case Options::Locale::Comma: platform::setRegional(RegionalSettings::commaLocale()); break;
    case Options::Locale::System: platform::resetRegional(); break;
  }
  // With neither answers nor a window box, box stays empty and is handed on as such, unless
  // recording needs something to wrap, when a console box is made.
  std::shared_ptr<MessageBox> box;
  if (options.answers)
    box = std::make_shared<ScriptedAnswers>(*options.answers, std::cerr);
  else if (windowBox)
    box = std::move(windowBox);
  if (options.boxRecord) {
    // Opened for append, so records from successive runs pile up in the same file.
    auto record = std::make_shared<std::ofstream>(*options.boxRecord, std::ios::app | std::ios::binary);
    if (!*record) throw UsageError("--record-boxes: cannot write " + *options.boxRecord);
    box = std::make_shared<RecordedBoxes>(box ? box : newConsoleMessageBox(), record);
  }
  platform::setMessageBox(box);
}

void startHost(Session& session, const Options& options) {
  std::shared_ptr<Object> ini = CreateObject(u"Brelmix.clToolIni");
  session.bind(u"clToolIni", ini);
  // Without parameters Inicializar is never called.
  if (options.parameters.empty()) return;
  auto parameters = std::make_shared<Dictionary>();
  for (const auto& [name, value] : options.parameters) parameters->Add(Value(fromUtf8(name)), Value(fromUtf8(value)));
  // The whole Dictionary travels as the single Object argument.
  Value args[] = {Value(std::shared_ptr<Object>(parameters))};
  ini->Invoke(u"Inicializar", CallKind::Method, args);
}

}  // namespace brelmix::cli
