// The translation tables are compiled into this library as Qt resources under :/translations.
namespace {
[[maybe_unused]] constexpr int kTranslations = 0;
}
