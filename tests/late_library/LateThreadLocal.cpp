// A library with thread-local variables of its own, loaded while the process runs, as the GL driver
// loads its shader compiler. The loader allocates its block for a thread when that thread first
// uses it.

namespace {

thread_local char block[24];

}

extern "C" char* LateThreadLocalBlock() {
    return block;
}
