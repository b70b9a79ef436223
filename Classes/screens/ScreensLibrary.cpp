// Keeps the screens library non-empty until its first screen lands.
namespace {
[[maybe_unused]] constexpr int kScreensLibrary = 0;
}
