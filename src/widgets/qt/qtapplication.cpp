/*
 * Runs fontconfig's initialisation on its own thread when that library is built in, and resolves
 * the executable's path.
 */
#include "widgets/qt/qtapplication.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef ZK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zk {

TFontConfigReader::TFontConfigReader() {
#ifdef ZK_HAVE_FONTCONFIG
  reader_ = std::thread([] { FcInit(); });
#endif
}

void TFontConfigReader::Wait() {
  // Joinable only while started and not yet joined, so a repeated Wait, or one without fontconfig,
  // returns at once.
  if (reader_.joinable()) reader_.join();
}

std::string ExecutableFile() {
  return QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath().toStdString();
}

}  // namespace zk
