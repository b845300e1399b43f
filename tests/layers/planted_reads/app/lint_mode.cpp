// Reads through the source: no fault.
eng::assetFiles().read(file, text);
