#include "import/import_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/category_table.h"
#include "core/records.h"
#include "import/csv_text.h"
#include "import/player_rows.h"
#include "platform/cp437_utf8.h"
#include "storage/file_slots.h"
#include "storage/folder_lock.h"
#include "storage/save_files.h"

namespace zav::import {
namespace {

// "1 joueur", "2 joueurs".
std::string Count(std::size_t n, const char* noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// The whole file, or why it cannot be read, in words an organizer reads.
bool ReadFile(const std::string& path, std::string& bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  char block[65536];
  while (error == 0) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
  }
  if (fd >= 0) ::close(fd);
  switch (error) {
    case 0: return true;
    case ENOENT: why = "fichier introuvable"; break;
    case EACCES: case EPERM: why = "lecture refusée"; break;
    case EISDIR: why = "c'est un dossier, pas un fichier"; break;
    default: why = std::strerror(error);
  }
  return false;
}

// The save set as a restore reads it (a save cut short finished or put
// back first), and the whole set saved, each without a box: a failed step
// is given up at once.
bool ReadTournament() { return storage::RestoreFiles(storage::NeverAgain).ok(); }

bool SaveTournament() { return storage::SaveFiles(storage::NeverAgain).ok(); }

}  // namespace

int RunImport(const ImportRequest& request, std::FILE* out, std::FILE* err) {
  const std::string& file = request.file;
  if (request.category < 1 || request.category > core::kCategoryCount) {
    std::fprintf(err, "zav: --import demande --category N, N de 1 à %d.\n", core::kCategoryCount);
    return 1;
  }

  // The folder is this program's, or someone else's: a running ZAV would
  // write its own save over the import.
  const storage::FolderLock lock = storage::TakeFolderLock();
  if (lock.inUse) {
    std::fputs("zav: ZAV est ouvert dans ce dossier ; quittez-le avant d'importer (rien n'est écrit).\n", err);
    return 1;
  }
  if (!lock.writable && !request.dryRun) {
    std::fputs("zav: ce dossier est protégé en écriture : l'import ne peut pas y être sauvé.\n", err);
    storage::ReleaseFolderLock();
    return 1;
  }

  int status = 1;
  core::ResetCategoryTable();
  if (!ReadTournament()) {
    std::fputs("zav: le tournoi sauvé dans ce dossier ne peut pas être lu (sauvez-le d'abord depuis ZAV) ; rien n'est écrit.\n",
               err);
    storage::ReleaseFolderLock();
    return 1;
  }

  core::CategoryRecord& category = core::Category(request.category);
  std::string bytes, why;
  if (category.situation == core::kUnused) {
    std::fprintf(err, "zav: la catégorie %d n'existe pas dans ce tournoi ; rien n'est écrit.\n", request.category);
  } else if (category.situation == core::kFinished) {
    std::fprintf(err, "zav: la catégorie %d (%s) est finie ; rien n'est écrit.\n", request.category,
                 platform::Utf8FromCp437(category.name.view()).c_str());
  } else if (!ReadFile(file, bytes, why)) {
    std::fprintf(err, "zav: %s : %s ; rien n'est écrit.\n", file.c_str(), why.c_str());
  } else {
    const CsvTable table = ReadCsv(DecodeText(bytes));
    const ImportPlan plan = PlanImport(table, category);
    for (const CsvProblem& p : plan.problems) std::fprintf(err, "%s:%d: %s\n", file.c_str(), p.line, p.message.c_str());
    const std::string name = platform::Utf8FromCp437(category.name.view());
    const std::string others =
        plan.otherCategories == 0 ? ""
        : plan.otherCategories == 1
            ? " (1 ligne d'une autre catégorie laissée)"
            : " (" + std::to_string(plan.otherCategories) + " lignes d'autres catégories laissées)";
    const std::string players = Count(plan.players.size(), "joueur");
    if (!plan.problems.empty()) {
      std::fprintf(err, "zav: %s dans %s ; rien n'est écrit.\n", Count(plan.problems.size(), "erreur").c_str(),
                   file.c_str());
    } else if (request.dryRun) {
      std::fprintf(out, "%s à ajouter à la catégorie %d (%s)%s ; essai sans rien écrire.\n", players.c_str(),
                   request.category, name.c_str(), others.c_str());
      status = 0;
    } else if (!AddPlayers(category, plan.players)) {
      std::fputs("zav: mémoire insuffisante ; rien n'est écrit.\n", err);
    } else if (!SaveTournament()) {
      // A failure before the renames leaves the set as it was; one at the
      // folder's last sync leaves the new set whole but not known to be on
      // the disk: say what is sure.
      std::fputs("zav: la sauvegarde n'a pas pu être menée à son terme ; restaurez le tournoi dans ZAV pour voir ce qui "
                 "est sauvé.\n",
                 err);
    } else {
      std::fprintf(out, "%s %s à la catégorie %d (%s)%s.\n", players.c_str(),
                   plan.players.size() == 1 ? "ajouté" : "ajoutés", request.category,
                   name.c_str(), others.c_str());
      status = 0;
    }
  }
  core::ResetCategoryTable();
  storage::ReleaseFolderLock();
  return status;
}

}  // namespace zav::import
