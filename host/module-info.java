/**
 * The host is a module so that Java finds it by its path's bytes. On the class path, Java would make the jar's path a
 * URL, whose encoder writes a letter beyond 16 bits, such as an emoji, in two halves that it then cannot read back.
 */
module farm.cloverpatch {}
