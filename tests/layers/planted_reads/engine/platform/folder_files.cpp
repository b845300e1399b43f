// The folder source may open files.
int fd = ::open(file.c_str(), O_RDONLY);
