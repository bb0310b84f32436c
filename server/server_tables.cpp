// The tables in global memory: allocated zero-filled and locked in their order, freed in the same
// order; the socket table's removal moves every later entry down with its connection and side.
#include "server/server_tables.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

constexpr std::int32_t kMoveableZeroed = 0x42;  // GMEM_MOVEABLE | GMEM_ZEROINIT
// These values index blocks_, kNames and the sizes in allocate, so all of them must keep the same
// order.
enum Table { kSockets, kConnections, kJobs, kZombies, kLaunches, kTokens };
constexpr std::string_view kNames[] = {"SERVER-SOCKET-TABLE", "CONNECTION-TABLE", "JOB-TABLE",
                                       "ZOMBIE-TABLE",        "LAUNCH-TABLE",     "MENU-TOKEN-TABLE"};

}  // namespace

// The user and the registered mark are text fields whose empty value is a blank, not a zero byte,
// so value-initialising alone is not enough.
void resetSide(ConnectionSide& side) {
  side = ConnectionSide{};
  fillText(side.login.LOGIN_USER, ' ');
  side.login.LOGIN_REGISTERED = ' ';
}

// On false the blocks obtained so far stay allocated, and free releases them. The failed table's
// name is kept for the caller's message.
bool ServerTables::allocate(int maximumClients) {
  capacity_ = capacityFor(maximumClients);
  const std::int32_t n = capacity_.n;
  // A 4-byte count stands before the entries, except for the connections, which share the socket
  // table's count, and the tokens, which have a 20-byte header. With n = 100 the sockets take 404
  // bytes, the connections 7500 and the jobs 14604.
  const std::int32_t sizes[] = {4 + 4 * n,   75 * n, 4 + 146 * n, 4 + kZombieEntrySize * n, 4 + 130 * n,
                                20 + 8 * capacity_.t};
  for (int t = 0; t < 6; ++t) {
    TableBlock& b = blocks_[t];
    b.size = sizes[t];
    const HGLOBAL handle = win::globalAlloc(serverBlock(), kMoveableZeroed, b.size);
    b.handle = win::Item(handle).value();
    if (b.handle == 0) {
      failed_ = kNames[t];
      return false;
    }
    b.address = reinterpret_cast<std::uint8_t*>(win::globalLock(serverBlock(), handle));
    if (b.address == nullptr) {
      failed_ = kNames[t];
      return false;
    }
  }
  // One more than the capacity, because sides are indexed from 1 like the tables: position n must
  // exist.
  sides_.assign(static_cast<std::size_t>(n) + 1, ConnectionSide{});
  for (ConnectionSide& s : sides_) resetSide(s);
  allocated_ = true;
  return true;
}

// Works after a partial allocation too: blocks without a handle are passed over, and one that was
// never locked is freed without unlocking. Resetting each block makes a second call do nothing.
void ServerTables::free() {
  for (TableBlock& b : blocks_) {
    if (b.handle == 0) continue;
    if (b.address != nullptr) win::globalUnlock(serverBlock(), b.handle);
    win::globalFree(serverBlock(), b.handle);
    b = TableBlock{};
  }
  allocated_ = false;
}

// The reference is to the first word of the block itself, so assigning through it changes the
// table. Not for kConnections, which has no count, nor for kTokens, whose counters are big-endian.
std::int32_t& ServerTables::count(int table) const {
  return *reinterpret_cast<std::int32_t*>(blocks_[table].address);
}

int ServerTables::socketCount() const { return count(kSockets); }
void ServerTables::setSocketCount(int c) { count(kSockets) = c; }
std::uint32_t& ServerTables::socket(int k) {
  // Positions start at 1; the 4 bytes passed over are the count.
  return reinterpret_cast<std::uint32_t*>(blocks_[kSockets].address + 4)[k - 1];
}
// Starts at the count, not at the first socket, which is why find adds 1.
const std::uint32_t* ServerTables::socketWords() const {
  return reinterpret_cast<const std::uint32_t*>(blocks_[kSockets].address);
}
ConnectionEntry& ServerTables::connection(int k) {
  return reinterpret_cast<ConnectionEntry*>(blocks_[kConnections].address)[k - 1];
}
ConnectionSide& ServerTables::side(int k) { return sides_[static_cast<std::size_t>(k)]; }

// Gives the position from 1, or 0 when the socket is absent. The search stops at the capacity even
// if the count is larger.
int ServerTables::find(std::uint32_t s) const {
  const auto* sockets = socketWords() + 1;
  const int c = std::min(socketCount(), capacity_.n);
  for (int k = 0; k < c; ++k)
    if (sockets[k] == s) return k + 1;
  return 0;
}

// Returns 0 when full. Otherwise the socket, its connection and its side are set up at the same
// position, with nothing left from an earlier user of the slot.
int ServerTables::addSocket(std::uint32_t s) {
  const int k = socketCount() + 1;
  if (k > capacity_.n) return 0;
  setSocketCount(k);
  socket(k) = s;
  std::memset(&connection(k), 0, sizeof(ConnectionEntry));
  resetSide(side(k));
  return k;
}

void ServerTables::removeSocket(int k) {
  const int c = socketCount();
  // Positions 1 and 2 are never removed, so what stands there keeps its place.
  if (k < 3 || k > c) return;
  // The three arrays move together, since one position ties a socket to its connection and side.
  // Removing 3 of 5 moves 4 and 5 to 3 and 4, clears 5 and leaves a count of 4. A caller walking
  // upwards must look at position k again.
  for (int j = k; j < c; ++j) {
    socket(j) = socket(j + 1);
    connection(j) = connection(j + 1);
    side(j) = side(j + 1);
  }
  socket(c) = 0;
  std::memset(&connection(c), 0, sizeof(ConnectionEntry));
  resetSide(side(c));
  setSocketCount(c - 1);
}

int ServerTables::jobCount() const { return count(kJobs); }
JobEntry& ServerTables::job(int k) { return reinterpret_cast<JobEntry*>(blocks_[kJobs].address + 4)[k - 1]; }
int ServerTables::zombieCount() const { return count(kZombies); }
std::uint8_t* ServerTables::zombie(int k) {
  return blocks_[kZombies].address + 4 + static_cast<std::size_t>(k - 1) * kZombieEntrySize;
}

// Copies the first kZombieEntrySize bytes of the job, so the zombie entry shares the start of the
// job's layout. The job itself stays in its table until removeJob. False when the table is full.
bool ServerTables::addZombie(const JobEntry& job) {
  if (zombieCount() >= capacity_.n) return false;
  std::memcpy(zombie(zombieCount() + 1), &job, kZombieEntrySize);
  ++count(kZombies);
  return true;
}

// Later jobs move down one place, so a position or reference taken before the call may now mean
// another job.
void ServerTables::removeJob(int k) {
  const int c = jobCount();
  if (k < 1 || k > c) return;
  for (int j = k; j < c; ++j) job(j) = job(j + 1);
  std::memset(&job(c), 0, sizeof(JobEntry));
  count(kJobs) = c - 1;
}

// The pointer leads into the table and is good only until a removal shifts the entries. Null when
// the table is full; otherwise the entry is zeroed and already counted.
JobEntry* ServerTables::addJob() {
  if (jobCount() >= capacity_.n) return nullptr;
  JobEntry& e = job(++count(kJobs));
  std::memset(&e, 0, sizeof e);
  return &e;
}

void ServerTables::removeZombie(int k) {
  const int c = zombieCount();
  if (k < 1 || k > c) return;
  // Zombies are addressed as plain bytes, so the shift is one overlapping move. For the last entry
  // it moves 0 bytes and only the clearing remains.
  std::memmove(zombie(k), zombie(k + 1), static_cast<std::size_t>(c - k) * kZombieEntrySize);
  std::memset(zombie(c), 0, kZombieEntrySize);
  count(kZombies) = c - 1;
}

// The entry counts as soon as it is returned, so the caller must fill it before the table is next
// searched.
LaunchEntry* ServerTables::addLaunch() {
  if (launchCount() >= capacity_.n) return nullptr;
  LaunchEntry& e = launch(++count(kLaunches));
  std::memset(&e, 0, sizeof e);
  return &e;
}

void ServerTables::removeLaunch(int k) {
  const int c = launchCount();
  if (k < 1 || k > c) return;
  // Closing the gap keeps the launches in the order they were added.
  for (int j = k; j < c; ++j) launch(j) = launch(j + 1);
  std::memset(&launch(c), 0, sizeof(LaunchEntry));
  count(kLaunches) = c - 1;
}

int ServerTables::launchCount() const { return count(kLaunches); }
LaunchEntry& ServerTables::launch(int k) {
  return reinterpret_cast<LaunchEntry*>(blocks_[kLaunches].address + 4)[k - 1];
}

MenuTokenHeader& ServerTables::tokenHeader() { return *reinterpret_cast<MenuTokenHeader*>(blocks_[kTokens].address); }
// The tokens begin right after the header. Nothing is checked here: callers keep k between 1 and
// the token capacity.
MenuToken& ServerTables::token(int k) {
  return reinterpret_cast<MenuToken*>(blocks_[kTokens].address + sizeof(MenuTokenHeader))[k - 1];
}

}  // namespace qv::server
