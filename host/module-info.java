/**
 * The host is a module, which Java reads from its jar by the file's path. On the class path, Java would make the jar's
 * path a URL, whose encoder writes a letter beyond 16 bits, such as an emoji, in two halves that it cannot read back.
 */
module farm.cloverpatch {}
